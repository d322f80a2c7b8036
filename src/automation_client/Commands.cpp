/*
 * Each method builds one JSON command and hands it to the virtual Do. Tree and FlowState pick one
 * field out of the reply; the others drop it, so a refusal shows only through what Do does.
 */
#include "Commands.h"

namespace automation {

nlohmann::json Commands::Tree() {
  return Do({{"cmd", "tree"}})["tree"];
}

std::string Commands::FlowState() {
  return Do({{"cmd", "state"}})["flow"];
}

void Commands::Frames(int n) {
  Do({{"cmd", "step"}, {"frames", n}});
}

void Commands::Seconds(double s) {
  Do({{"cmd", "step"}, {"seconds", s}});
}

void Commands::Press(const std::string& handler) {
  Do({{"cmd", "click"}, {"handler", handler}});
}

void Commands::PressAt(const std::string& path) {
  Do({{"cmd", "click"}, {"path", path}});
}

void Commands::Tap(const std::string& path) {
  Do({{"cmd", "tap"}, {"path", path}});
}

}  // namespace automation
