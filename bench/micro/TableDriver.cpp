/*
 * Drives a game in the same process by JSON commands, so a benchmark can reach the table and keep
 * its cards moving. ReachTable reads the component tree each round to choose the next click, then
 * records how many routines run at rest. StartMovement and moving rely on that count, so
 * ReachTable has to come first.
 */
#include "TableDriver.h"

#include <stdexcept>

namespace bench {

using nlohmann::json;

TableDriver::TableDriver(GameWorld& game) : game_(game), runner_(game.world(), GameWorld::kFrameTime) {}

json TableDriver::Do(const json& command) {
  json reply = json::parse(runner_.HandleLine(command.dump()));
  // A refused command throws here, so callers can use the reply without checking it.
  if (reply["ok"] != true) throw std::runtime_error(command.dump() + " -> " + reply.dump());
  return reply;
}

json TableDriver::Tree() {
  return Do({{"cmd", "tree"}})["tree"];
}

// The pointer leads into `tree`, which must outlive it; null when no component has that type.
const json* TableDriver::Fields(const json& tree, const std::string& type) {
  for (const auto& o : tree)
    for (const auto& c : o["components"])
      if (c["type"] == type) return &c;
  return nullptr;
}

size_t TableDriver::ReachTable() {
  Do({{"cmd", "step"}, {"frames", 2}});
  Do({{"cmd", "click"}, {"handler", "MenuCanvas.OnClickStart"}});
  Do({{"cmd", "step"}, {"seconds", 1.5}});
  for (int round = 0; round < 12; ++round) {
    const json tree = Tree();
    const json* shop = Fields(tree, "Shangdian");
    const json* table = Fields(tree, "PokerTable");
    const json* panel = Fields(tree, "UIPanel");
    if (!shop || !table || !panel)
      throw std::runtime_error("the table scene lacks its shop, hand or display");
    const size_t hand = (*table)["handCards"].size();
    const int money = (*panel)["money_value"];
    if (hand >= 6) break;
    // Money of 2, or 3 with an empty offer, leads to a refresh instead of a purchase; money of 0
    // ends the shopping.
    if (money >= 3 && !(*shop)["shangdianCards"].empty()) {
      Do({{"cmd", "click"},
          {"path", (*shop)["shangdianCards"][0]["path"].get<std::string>() + "/ButtonBuy"}});
      Do({{"cmd", "step"}, {"frames", 1}});
    } else if (money >= 1) {
      Do({{"cmd", "click"}, {"handler", "Shangdian.OnClickShuangxin"}});
      Do({{"cmd", "step"}, {"seconds", 1.5}});
    } else {
      break;
    }
  }
  Do({{"cmd", "click"}, {"handler", "Shangdian.OnClickEndBuy"}});
  Do({{"cmd", "step"}, {"seconds", 1}});
  // Routines still running now count as rest: with 4 here, moving() is true from 5 up.
  idleRoutines_ = game_.world().runningRoutines();
  const json tree = Tree();
  const json* table = Fields(tree, "PokerTable");
  return table ? (*table)["handCards"].size() : 0;
}

bool TableDriver::moving() const {
  return game_.world().runningRoutines() > idleRoutines_;
}

void TableDriver::StartMovement() {
  Do({{"cmd", "click"}, {"handler", "PokerTable.OnClickSortByNumber"}});
}

}  // namespace bench
