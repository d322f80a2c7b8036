#pragma once

#include <cstdint>
#include <vector>

#include "cards/PokerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/World.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

class Shangdian;
class PaiShengji;
class PokerTable;
class SettleTable;
class Poker;

// The draw pile. Its storage is the card table itself: positions 0 to stackCount - 1 are the pile,
// the top is stackCount - 1, and the slots above hold the records of cards dealt earlier until a
// returned card overwrites them. It deals card objects into the shop and the upgrade panel.
class Stack : public platform::Component {
 public:
  platform::Handle<Shangdian> shangdian;
  platform::Handle<PaiShengji> paishengji;
  platform::Handle<PokerTable> pokerTable;  // not used by the pile
  platform::Prefab cardTemplate;            // every card object is made from it
  platform::Handle<SettleTable> settleTable;
  platform::Vec2 startPosition;  // where a dealt card appears, in its parent's coordinates
  platform::Handle<platform::RectTransform> endPosition;         // parent of cards dealt to the shop
  platform::Handle<platform::RectTransform> endPositionShengji;  // parent of cards dealt to the upgrade panel
  platform::Handle<platform::Text> count;                        // "N/52"
  std::vector<PokerInfo>& pokers;                                // the card table itself, never a copy
  int32_t stackCount = 52;
  platform::Vec2 speed;
  std::vector<platform::Handle<Poker>> newPokers;  // the cards made by the latest deal
  std::vector<platform::Handle<platform::RectTransform>> rects;

  Stack();

  // Puts the pile in a random order by ten thousand swaps; the slots above it stay. Virtual so that the
  // flow's tests can stand in.
  virtual void Shuffle();
  // Puts `poker` at a random place of the pile; the records above it move up by one.
  void RandomInsert(const PokerInfo& poker);
  // Deals `lack` cards from the top into the shop's display and moves the whole display into place,
  // turning each new card face up as it arrives. A pile holding fewer deals what it has.
  void DealCards(int32_t lack);
  // The same into the upgrade panel.
  void Fapai(int32_t lack);
  void Reverse(int32_t index);
  void ReverseShengji(int32_t index);
  // Appends to the card table without joining the pile.
  void AddCardToDeck(const PokerInfo& poker);
  void AddCardsToDeck(const std::vector<PokerInfo>& poker);

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Start() override;

 private:
  // Where the dealt cards go: the display's cards so far, how to add one, and their places.
  struct Display;
  void Deal(int32_t lack, const Display& display);
  // The record at `position` of the card table; a table too short for it throws with a clear message.
  PokerInfo& Record(int32_t position);
  void RefreshCount();
};
