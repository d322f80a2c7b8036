#include "PlayToALoss.h"

#include <optional>

#include "automation_client/Tree.h"

using nlohmann::json;

namespace faults {
namespace {

json Step(double seconds) {
  return {{"cmd", "step"}, {"seconds", seconds}};
}
json ClickPath(const std::string& path) {
  return {{"cmd", "click"}, {"path", path}};
}
json ClickHandler(const std::string& handler) {
  return {{"cmd", "click"}, {"handler", handler}};
}

}  // namespace

Played PlayToALoss(const std::vector<std::string>& args, const automation::GameProcess::Environment& env) {
  automation::GameProcess game(args, env);
  Played played;
  auto ok = [&](const json& command) {
    const json reply = game.Send(command);
    return reply.is_object() && reply["ok"] == true;
  };
  // A tree is a large reply: one at the end says how the game stands, clicks on fixed paths do
  // the rest (a click on a hidden button fails).
  ok(Step(0.05));
  ok(ClickHandler("MenuCanvas.OnClickStart"));
  ok(Step(2));
  for (int level = 0; level < 6; ++level) {
    if (!ok(ClickPath("Canvas/Shangdian/Poker/ButtonBuy"))) break;  // no offer
    played.dealt = true;
    ok(Step(1));
    ok(ClickHandler("Shangdian.OnClickEndBuy"));
    ok(Step(1));
    ok({{"cmd", "tap"}, {"path", "Canvas/Shoupaiqu/Poker"}});
    ok(ClickHandler("PokerTable.OnClickPlay"));
    ok(Step(10));
    if (!ok(ClickPath("Canvas/Paishengji/Poker/ButtonUp"))) break;  // no upgrade: not won
    ok(Step(3));
    ok(ClickHandler("JiesuanWin.OnClickNext"));
    ok(Step(4));
  }
  const json tree = game.Send({{"cmd", "tree"}});
  if (tree.is_object()) {
    // The lost-game panel rests off the canvas to the left and slides in.
    const json* loss = automation::FindObject(tree["tree"], "Canvas/JiesuanLoss");
    played.lost = loss && (*loss)["rect"]["x"] > -500;
    played.total = automation::Fields(tree["tree"], "UIPanel")["total_value"];
  }
  const json state = game.Send({{"cmd", "state"}});
  if (state.is_object()) played.log = state["log"].get<std::vector<json>>();
  played.exitCode = game.Finish();
  return played;
}

bool Logged(const Played& played, const std::string& fragment) {
  for (const auto& line : played.log)
    if (line["text"].get<std::string>().find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace faults
