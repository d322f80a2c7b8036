#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace automation {

// The automation protocol's everyday commands, for whatever drives the game. The driver sends each
// through its own Do, which decides what a refusal means: a throw, or a test's failure.
class Commands {
 public:
  virtual ~Commands() = default;

  // The scene's objects, as the "tree" reply lists them.
  nlohmann::json Tree();
  // The flow state's name.
  std::string FlowState();
  void Frames(int n);
  void Seconds(double s);
  // Clicks the one active button wired to `handler` ("Type.Method").
  void Press(const std::string& handler);
  // Clicks the button at `path`.
  void PressAt(const std::string& path);
  // Taps the object at `path`, as a finger would.
  void Tap(const std::string& path);

 protected:
  // Sends one command; its reply.
  virtual nlohmann::json Do(const nlohmann::json& command) = 0;
};

}  // namespace automation
