#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "sim/GameRecord.h"
#include "sim/HandChoice.h"
#include "sim/Outlook.h"

namespace platform {
class Button;
class GameObject;
class World;
}  // namespace platform
class FlowManager;
class Jifen;
class JiesuanLoss;
class JiesuanWin;
class MenuCanvas;
class PaiShengji;
class Poker;
class PokerTable;
class Shangdian;
class Stack;
class Tixian;
class Tools;
class UIPanel;
class UIPayout;

namespace sim {

// A player in code. Between two frames it looks at the game as a player would: it acts only when the
// game waits for the player (no card or panel moving, the flow in play or a panel waiting for its
// button) and then does one thing the way a player does it, by tapping a card or pressing a button
// that is shown and can be pressed. It shops within its money, plays the best hand it can form,
// upgrades the best card offered, goes on after a won level and stops at a lost game.
class Bot {
 public:
  struct Options {
    bool cashOut = true;    // takes the cash-out once a level, as the shop offers it
    bool thinDeck = true;   // throws away cards that would sell for nothing instead of selling them
    int shopActions = 400;  // a shop visit ends after this many actions, whatever the hand
  };

  // `world` holds the game's scene, started. The bot finds the game's parts once, here.
  Bot(platform::World& world, Options options);
  explicit Bot(platform::World& world) : Bot(world, Options{}) {}

  // Does one thing if the game waits for the player; true when it did.
  bool Act();

  // The lost-game panel is shown: the game is over.
  bool over() const { return record_.lost; }
  const GameRecord& record() const { return record_; }
  int32_t level() const;
  // What the game shows, in a line: for a game that stopped moving.
  std::string Describe() const;

 private:
  void Shop();
  void PlayHand();
  void Upgrade();
  void GameOver();

  // Presses the one shown, pressable button wired to `handler`; false, and counted, when there is not
  // exactly one.
  bool Press(std::string_view handler);
  // Presses a card's own button (buy, upgrade, sell) if it is shown.
  bool PressOnCard(const platform::Handle<platform::GameObject>& button);
  void Tap(Poker& card);
  // Taps hand cards until exactly those in `mask` are selected.
  void Select(uint32_t mask);
  void CheckLastPlay();

  std::vector<HandCard> HandView() const;
  HandCard ShopView(const Poker& card) const;
  Pile PileView() const;

  platform::World& world_;
  Options options_;
  ScoreTable table_;
  platform::Handle<FlowManager> flow_;
  platform::Handle<UIPanel> panel_;
  platform::Handle<Tools> tools_;
  platform::Handle<MenuCanvas> menu_;
  platform::Handle<Shangdian> shop_;
  platform::Handle<PokerTable> hand_;
  platform::Handle<Stack> pile_;
  platform::Handle<Jifen> jifen_;
  platform::Handle<PaiShengji> upgrade_;
  platform::Handle<JiesuanWin> won_;
  platform::Handle<JiesuanLoss> lost_;
  platform::Handle<Tixian> tixian_;
  platform::Handle<UIPayout> payout_;
  // The scene's buttons by the handler names wired to them, found once.
  std::map<std::string, std::vector<platform::Handle<platform::Button>>, std::less<>> buttons_;

  std::optional<PurchaseChoices> plays_;  // of the hand the shop last looked at
  Prospects prospects_;
  GameRecord record_;
  int shopActions_ = 0;    // in this visit of the shop
  int32_t expected_ = -1;  // what the last play should have scored, until it is checked
};

}  // namespace sim
