#pragma once

#include <cstdint>
#include <queue>
#include <string_view>

#include "cards/Suit.h"
#include "flow/MonoSingleton.h"
#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class Jifen;
class PaiShengji;
class PokerTable;
class SettleTable;
class Shangdian;
class Stack;
class Tag;
class UISuit;

// The scoring display: the hand type of the selection with its chips and multiplier, the level's
// total, the money, and the plays and discards left. It is also how components reach the scene's
// main parts.
class UIPanel : public MonoSingleton<UIPanel> {
 public:
  platform::Handle<platform::GameObject> originalPanel;  // what the exit button shows
  std::queue<platform::Handle<Tag>> Tags;                // not used
  platform::Handle<PokerTable> pokerTable;
  platform::Handle<Stack> stack;
  platform::Handle<SettleTable> settleTable;
  platform::Handle<Shangdian> shangdian;
  platform::Handle<Jifen> jifenPanel;
  platform::Handle<PaiShengji> paishengji;
  platform::Handle<UISuit> pokerHand;

  platform::Handle<platform::Text> suit;   // the hand type's name; hidden when there is none
  int suitFontSize = 54;                   // the name's size, made smaller for a long one
  platform::Handle<platform::Text> level;  // shown and hidden with `suit`
  platform::Handle<platform::Text> mult;
  platform::Handle<platform::Text> chips;
  platform::Handle<platform::Text> total;
  platform::Handle<platform::Text> money;
  platform::Handle<platform::Text> round;
  // What playing the selection would score and whether it reaches the target; hidden with no
  // selection. Coloured `reachColor` when it does, `shortColor` when it does not.
  platform::Handle<platform::Text> forecast;
  platform::Color reachColor{0.55f, 0.9f, 0.5f, 1};
  platform::Color shortColor{0.93f, 0.45f, 0.38f, 1};

  // Where discarded and scored cards fly, in the hand area's coordinates.
  platform::Vec2 outPosition{1000, 400};

  int32_t mult_value = 0;
  int32_t chips_value = 0;
  int32_t total_value = 0;
  int32_t play_value = 0;
  int32_t discard_value = 0;
  int32_t money_value = 0;
  int32_t forecast_value = 0;  // what the forecast shows; 0 while it is hidden

  // Shows hand type `s`, or judges the hand's selection when `s` is None and then also forecasts
  // what playing it would score.
  // Virtual so that tests can watch the calls.
  virtual void RefreshSuit(Suit s);
  // Sizes the hand type's name so that it stays on one line (after a change of language too).
  void FitSuit();
  void RefreshRound(int32_t rd);
  void AddChips(int32_t deltaChips);
  void AddMult(int32_t deltaMult);
  // The end of a play: the total grows by chips x multiplier, is announced, and the level is judged.
  void Calculate();
  // Spends a play; with none left the level fails.
  bool CostPlayTimes();
  // Spends a discard if one is left.
  bool CostDiscardTimes();
  void ChangeMoney(int32_t amount);
  // Resets the play's numbers and the counters, not the money.
  void Clear();
  // Slides the hand-type table. Its button is usable only while the hand's own are (PokerTable::CanAct): the
  // slide's end would otherwise take the completion of a play's movements or leave the upgrade
  // panel's cards face down.
  void OnClickInfo();
  void OnClickExit();

  // The name the display shows for a hand type; empty for anything else.
  static std::string_view SuitDisplayName(Suit s);

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Start() override;

 private:
  void ShowHandType(bool shown);
  // Shows the forecast of playing the hand's selection, or hides it when `shown` is false.
  void ShowForecast(bool shown);
  // Starts the numbers of a new game: cleared, and 10 money.
  void NewGame();
  // A reloaded scene brings its own display, which gives way to this one: this one takes over the
  // new scene's parts and labels, whose old ones died with the old scene, and a new game starts.
  void TakeOverScene(const UIPanel& copy);

  Suit shown_ = Suit::None;  // what the labels show, for the tree dump
};
