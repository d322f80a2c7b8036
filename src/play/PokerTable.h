#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cards/Suit.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"
#include "play/HandPlays.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform
class PaiShengji;
class Poker;
class Qipaidui;
class SettleTable;
class Stack;
class TextPupText;

// The player's hand: at most six bought cards, left to right. From here the player plays or
// discards the selected cards, sorts the hand and sells cards while the shop is open. Cards that
// left by a play or a discard stay alive until the level is over; their rectangles wait in
// `discard` to be destroyed.
class PokerTable : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // new hand cards are its children
  platform::Handle<Stack> stack;
  platform::Handle<SettleTable> settleTable;
  platform::Handle<Qipaidui> qipaidui;
  platform::Handle<PaiShengji> paishengji;  // not used
  platform::Handle<platform::Text> PokerCount;
  int32_t havingCount = 0;  // always the length of handCards
  int32_t qiPaiCount = 0;
  int32_t maxCount = 6;
  float leftLimit = 300;
  float range = 1070;
  float normalHeight = 0.14f;
  float outHeight = 420;  // not read
  platform::Vec2 outPosition;
  platform::Vec2 startPosition;  // not read
  std::vector<platform::Handle<Poker>> handCards;
  std::vector<platform::Handle<platform::RectTransform>> discard;
  platform::Handle<platform::Button> ChupaiButton;  // the play button
  platform::Handle<TextPupText> shoupaiText;
  // After a sort, map[k] is the index in handCards of the card that belongs in slot k.
  std::array<int32_t, 8> map{};

  void RefreshCount();
  // Makes a new hand card from a copy of `poker`'s record.
  void AddPoker(platform::Handle<Poker> poker);
  // Credits the buy price less 1 (not the price shown on the card) and puts the record on the
  // discard pile; a card not in the hand is left alone.
  void SellPoker(platform::Handle<Poker> poker);
  // Whether the hand takes taps now: the game at rest (AtRest), which it is not while a play is on
  // the table. A tap judges the selection again, which would change the chips and multiplier a play
  // is being scored with.
  bool TakesTaps() const;
  // Whether the play, discard and sort buttons act now: as for taps, and the level is in the shop or
  // waits for its play. Each starts a movement, and between a play and the next shop a discard's
  // request for Deal could overwrite the level's own next step.
  bool CanAct() const;
  void OnClickPlay();
  void OnClickDiscard();
  void OnClickSortByNumber();
  void OnClickSortByColor();
  // The sort animation has finished: the hand list takes the order shown on screen.
  void OnAfterMove();
  void ClearDiscard();
  virtual void SwitchTable();
  void RoundStart();
  void RoundEnd();
  // Called by the flow's deal step; it has no effect in this game.
  virtual void ShowButton();
  void DrawCards();
  void ComeBack();
  void WinDiscard();
  std::vector<platform::Vec2> GetPositions() const;
  void CorrectPosition(int32_t amount);

  // Judges the selected cards and marks the ones that count.
  Suit JudgeSuit();
  // What playing the selected cards would score now: their hand type, and its chips plus those of
  // the cards that count, times its multiplier. The scoring sequence makes the same sum from the
  // same cards; nothing is changed.
  Play PredictPlay() const;

  // Orders map[l..r] by the value of q[map[.]], highest first: Hoare's partition with the middle
  // pivot. Not stable; equal values end in the order this exact scheme gives.
  void Sort(const std::vector<platform::Handle<Poker>>& q, int32_t l, int32_t r);

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;

 private:
  // Puts every hand card on its computed place, a selected one raised.
  void LayOut();
  void RemoveFromHand(const Poker& card);
  // Whether the last hand cards must stay, as throwing them away would leave no way on: before the
  // level's play (the hand could never be played) and in the shop while `moneyAfter` could not bring
  // a card back. Says why when they must.
  bool KeepsTheLastCards(int32_t moneyAfter);

  // The cards in sorted order when the last sort started, so that a hand that changed while the
  // animation ran is still put in order without reaching past its end.
  std::vector<platform::Handle<Poker>> sortedCards_;
};
