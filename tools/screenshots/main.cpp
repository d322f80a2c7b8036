// Photographs every screen of the game. It runs the game's window front end on a script read from
// a pipe (`siji --script -`, no display needed with the dummy video driver), plays one game from the
// menu through a won level and a loss to the restart, and asks the game for a picture of each screen
// on the way. The game's seed and a fresh data folder make every run the same.
//
//   siji_screenshots SIJI OUT_DIR [--language zh|en]
//
// The pictures are of the Chinese game unless --language en asks for the English one.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation_client/Commands.h"
#include "automation_client/GameProcess.h"
#include "automation_client/Tree.h"
#include "cards/DataManager.h"
#include "platform/resources/Resources.h"
#include "play/HandPlays.h"

namespace {

namespace fs = std::filesystem;
using automation::Fields;
using automation::FieldsAt;
using nlohmann::json;

// A seed whose first offer holds a pair, so the first hand shows a hand type worth the name.
constexpr const char* kSeed = "61";

struct HandCard {
  std::string path;
  PlayCard card;
};

class Tour : private automation::Commands {
 public:
  Tour(automation::GameProcess& game, fs::path out) : game_(game), out_(std::move(out)) {}

  void Run() {
    Frames(5);
    Shot("menu");
    Press("Rank.OpenFromMenu");
    Frames(3);
    Shot("menu-leaderboard");
    Press("Rank.ClikBack");
    Frames(2);
    Press("MenuCanvas.OnClickHelp");
    Seconds(1);
    Shot("help");
    Press("HelpPanel.OnClickClose");
    Seconds(1);

    Press("MenuCanvas.OnClickStart");
    Seconds(2);
    Shot("shop");  // a fresh data folder: the first game's guide points at the offer
    {
      // The info box of the offer's middle card, which finds the title row taken and sits on the
      // card's own face.
      const std::string middle = Fields(Tree(), "Shangdian")["shangdianCards"][1]["path"];
      Do({{"cmd", "enter"}, {"path", middle}});
      Frames(2);
      Shot("info-box");
      Do({{"cmd", "leave"}, {"path", middle}});
      Frames(2);
    }
    Press("Shangdian.OnClickEndBuy");  // with an empty hand: the shop says why it stays open
    Frames(10);
    Shot("popup");
    Seconds(3.6);  // the message's time
    BuyUpTo(3);
    Seconds(1);
    {
      // A hand card selected while shopping: its forecast over the shop's title row.
      const std::string first = Hand(Tree()).front().path;
      Tap(first);
      Frames(5);
      Shot("shop-selection");
      Tap(first);
      Frames(2);
    }
    Shot("guide-end-shopping");
    Press("Shangdian.OnClickEndBuy");
    Seconds(1);
    Shot("guide-select");
    const auto hand = Hand(Tree());
    const Play best = Plays(hand).first;
    Select(hand, best);
    Frames(5);
    Shot("hand");
    // The rest of the hand joins the play without counting, so the scoring shows it dimmed.
    for (size_t i = 0; i < hand.size(); ++i)
      if (!best.Has(i)) Tap(hand[i].path);
    Frames(2);
    const int32_t baseChips = Fields(Tree(), "UIPanel")["chips_value"];
    Press("PokerTable.OnClickPlay");
    // The counting cards lifted and framed, the first of them scored and showing its "+N".
    for (int wait = 0; wait < 200 && Fields(Tree(), "UIPanel")["chips_value"] == baseChips; ++wait) Frames(2);
    Frames(6);
    Shot("scoring");
    Seconds(8);
    Shot("upgrade");
    const std::string chosen = Fields(Tree(), "PaiShengji")["shengjiCards"][1]["path"];
    Tap(chosen);
    PressAt(chosen + "/ButtonUp");
    Seconds(1.5);
    Shot("won");
    Press("JiesuanWin.OnClickNext");
    Seconds(2);

    Press("Tixian.OnClickTixian");
    Seconds(1.5);
    Shot("cashout");
    Press("UIPayout.OnClickCashout");
    Seconds(1.5);
    Press("UIPanel.OnClickInfo");
    Seconds(1);
    Shot("handtypes");
    Press("UISuit.OnClickClose");
    Seconds(1);
    Press("UIPanel.OnClickExit");
    Frames(2);
    Shot("settings");
    Tap("Canvas/Settings/SoundToggle");  // the sound off: the volume and its title go together
    Frames(2);
    Shot("settings-muted");
    Tap("Canvas/Settings/SoundToggle");
    Frames(2);
    Press("SettingsPanel.OnClickBackToMenu");
    Frames(2);
    Shot("back-to-menu");
    Press("SettingsPanel.OnClickCancelBack");
    Frames(2);
    Press("SettingsPanel.OnClickClose");
    Frames(2);

    PlayUntilLost();
    Shot("lost");
    Press("JiesuanLoss.OnClickRank");
    Seconds(1.2);
    Shot("leaderboard");
    Press("Rank.ClikBack");
    Seconds(1.2);
    Press("JiesuanLoss.OnClickTuichu");
    Seconds(1.2);
    Shot("quit");
    Press("GonggongTanchuang.OnClickQuxiao");
    Seconds(1.2);
    Press("JiesuanLoss.OnClickRestart");
    Seconds(1.2);
    Shot("video-offer");
    Press("GonggongTanchuang_isLook.OnClickQueding");
    Seconds(1.2);
    Shot("video");
    Seconds(4);
    if (FlowState() != "None") throw std::runtime_error("the reward did not restart the game");
  }

 private:
  json Do(const json& command) override { return game_.Do(command); }
  void Shot(const std::string& name) {
    const fs::path file = out_ / (name + ".png");
    Do({{"cmd", "screenshot"}, {"file", file.string()}});
    std::cout << file.string() << '\n';
  }

  static std::vector<HandCard> Hand(const json& tree) {
    std::vector<HandCard> hand;
    for (const auto& c : Fields(tree, "PokerTable")["handCards"]) {
      hand.push_back({c["path"], {c["suit"], c["value"], FieldsAt(tree, c["path"], "Poker")["chips_value"]}});
    }
    return hand;
  }

  // The best and the smallest play the hand offers, by the shipped hand-type table.
  static std::pair<Play, Play> Plays(const std::vector<HandCard>& hand) {
    std::vector<PlayCard> cards;
    for (const HandCard& c : hand) cards.push_back(c.card);
    Play best, least{.points = std::numeric_limits<int32_t>::max()};
    ForEachPlay(cards, ScoreTable::FromGame(), kMaxHandCards, [&](const Play& p) {
      if (p.points > best.points) best = p;
      if (p.points < least.points) least = p;
    });
    return {best, least};
  }

  // Selects the play's cards.
  void Select(const std::vector<HandCard>& hand, const Play& play) {
    for (size_t i = 0; i < hand.size(); ++i)
      if (play.Has(i)) Tap(hand[i].path);
  }

  // Buys the offer's cheapest cards while the money allows, until the hand holds `count`.
  void BuyUpTo(size_t count) {
    for (int round = 0; round < 12; ++round) {
      const json tree = Tree();
      const json& offer = Fields(tree, "Shangdian")["shangdianCards"];
      if (Hand(tree).size() >= count || offer.empty() || Fields(tree, "UIPanel")["money_value"] < 3) return;
      size_t cheapest = 0;
      for (size_t i = 1; i < offer.size(); ++i)
        if (offer[i]["buyPrice"] < offer[cheapest]["buyPrice"]) cheapest = i;
      PressAt(offer[cheapest]["path"].get<std::string>() + "/ButtonBuy");
      Frames(2);
    }
  }

  // Each level: fill the hand, then play the smallest play if it loses, else the best one.
  void PlayUntilLost() {
    for (int level = 0; level < 20; ++level) {
      BuyUpTo(5);
      Press("Shangdian.OnClickEndBuy");
      Seconds(1);
      json tree = Tree();
      const int32_t target = Fields(tree, "Jifen")["TargetScore"];
      const auto hand = Hand(tree);
      const auto [best, least] = Plays(hand);
      const Play& play = least.points < target ? least : best;
      Select(hand, play);
      if (play.points < target) {
        Frames(5);
        Shot("forecast-short");  // the forecast of a play that will not reach the target
      }
      Press("PokerTable.OnClickPlay");
      Seconds(10);
      if (play.points < target) return;
      tree = Tree();
      const std::string chosen = Fields(tree, "PaiShengji")["shengjiCards"][0]["path"];
      Tap(chosen);
      PressAt(chosen + "/ButtonUp");
      Seconds(1.5);
      Press("JiesuanWin.OnClickNext");
      Seconds(2);
    }
    throw std::runtime_error("the game was never lost");
  }

  automation::GameProcess& game_;
  fs::path out_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> rest(argv + std::min(argc, 3), argv + argc);
  if (argc < 3 || !(rest.empty() ||
                    (rest.size() == 2 && rest[0] == "--language" && (rest[1] == "zh" || rest[1] == "en")))) {
    std::cerr << "usage: siji_screenshots SIJI OUT_DIR [--language zh|en]\n";
    return 2;
  }
  const std::string language = rest.empty() ? "zh" : rest[1];
  const fs::path out = fs::absolute(argv[2]);
  fs::create_directories(out);
  std::string pattern = (fs::temp_directory_path() / "siji_shots_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "siji_screenshots: no temporary folder\n";
    return 1;
  }
  const fs::path data = pattern;
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  DataManager::Instance().LoadSuit("suit");
  int code = 0;
  try {
    // Run from a pipe with the dummy drivers, the window needs no display.
    automation::GameProcess game(
        {argv[1], "--script", "-", "--seed", kSeed, "--data-dir", data.string(), "--language", language},
        {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
    Tour(game, out).Run();
    game.Finish();
  } catch (const std::exception& e) {
    std::cerr << "siji_screenshots: " << e.what() << '\n';
    code = 1;
  }
  fs::remove_all(data);
  return code;
}
