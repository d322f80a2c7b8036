#include "PlayToALoss.h"

#include <algorithm>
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

std::vector<Played> PlayTogether(const std::vector<automation::GameProcess*>& games) {
  std::vector<Played> played(games.size());
  std::vector<bool> playing(games.size(), true);
  // The command goes to every game still playing before any reply is read; true for each game
  // that answered ok.
  auto all = [&](const json& command) {
    for (size_t i = 0; i < games.size(); ++i)
      if (playing[i]) games[i]->Write(command);
    std::vector<bool> ok(games.size(), false);
    for (size_t i = 0; i < games.size(); ++i) {
      if (!playing[i]) continue;
      const json reply = games[i]->ReadReply();
      ok[i] = reply.is_object() && reply["ok"] == true;
    }
    return ok;
  };
  // Games for which `ok` failed stop here.
  auto stopUnless = [&](const std::vector<bool>& ok) {
    for (size_t i = 0; i < games.size(); ++i) playing[i] = playing[i] && ok[i];
  };
  auto anyPlaying = [&] { return std::find(playing.begin(), playing.end(), true) != playing.end(); };
  // A tree is a large reply: one at the end says how the game stands, clicks on fixed paths do
  // the rest (a click on a hidden button fails).
  all(Step(0.05));
  all(ClickHandler("MenuCanvas.OnClickStart"));
  all(Step(2));
  for (int level = 0; level < 6 && anyPlaying(); ++level) {
    const auto offered = all(ClickPath("Canvas/Shangdian/Poker/ButtonBuy"));
    for (size_t i = 0; i < games.size(); ++i) played[i].dealt = played[i].dealt || offered[i];
    stopUnless(offered);  // no offer
    all(Step(1));
    all(ClickHandler("Shangdian.OnClickEndBuy"));
    all(Step(1));
    all({{"cmd", "tap"}, {"path", "Canvas/Shoupaiqu/Poker"}});
    all(ClickHandler("PokerTable.OnClickPlay"));
    all(Step(10));
    stopUnless(all(ClickPath("Canvas/Paishengji/Poker/ButtonUp")));  // no upgrade: not won
    all(Step(3));
    all(ClickHandler("JiesuanWin.OnClickNext"));
    all(Step(4));
  }
  for (size_t i = 0; i < games.size(); ++i) {
    automation::GameProcess& game = *games[i];
    const json tree = game.Send({{"cmd", "tree"}});
    if (tree.is_object()) {
      // The lost-game panel rests off the canvas to the left and slides in.
      const json* loss = automation::FindObject(tree["tree"], "Canvas/JiesuanLoss");
      played[i].lost = loss && (*loss)["rect"]["x"] > -500;
      played[i].total = automation::Fields(tree["tree"], "UIPanel")["total_value"];
    }
    const json state = game.Send({{"cmd", "state"}});
    if (state.is_object()) played[i].log = state["log"].get<std::vector<json>>();
  }
  for (size_t i = 0; i < games.size(); ++i) played[i].exitCode = games[i]->Finish();
  return played;
}

Played PlayToALoss(const std::vector<std::string>& args, const automation::GameProcess::Environment& env) {
  automation::GameProcess game(args, env);
  return PlayTogether({&game}).front();
}

bool Logged(const Played& played, const std::string& fragment) {
  for (const auto& line : played.log)
    if (line["text"].get<std::string>().find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace faults
