#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "cards/PokerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Geometry.h"

namespace platform {
class RectTransform;
}
class PokerTable;
class Poker;
class Qipaidui;
class Stack;

// The played-cards area: runs the scoring sequence of one play. The played cards line up, the
// counting ones lift and add their chips one by one, then all leave for the discard pile and the
// scoring display adds chips x multiplier to the total. Each step hands over through the tween's
// completion or a flow request.
class SettleTable : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // not set or read
  platform::Handle<PokerTable> pokerTable;        // not read
  platform::Handle<Qipaidui> qipaidui;
  platform::Handle<Stack> stack;
  platform::Handle<platform::RectTransform> Root;  // not read
  float leftLimit = 100;
  float range = 900;
  float height = 950;
  float upDis = 30;  // how far a counting card is lifted
  platform::Vec2 endPosition;
  std::vector<platform::Handle<Poker>> pokers;  // this play's cards, in the order played
  // Whatever the last flow request carried; every request carries nothing and nobody reads it.
  std::any data;

  void AddCard(const platform::Handle<Poker>& card);
  // Arrive: the played cards move into their row.
  void PlayCards();
  // Lift: the counting cards rise; the move's end requests Calculate.
  void OnAfterMove();
  std::vector<platform::Vec2> GetCardPosition(int32_t count) const;
  // Virtual so that the flow's tests can stand in.
  virtual void Calculate();
  // Score: each counting card adds its chips, 0.5 s apart; then Discard is requested.
  platform::Routine Calculating();
  // Leave: the cards fly off and their records go on the discard pile.
  virtual void Discard();
  void RefreshSuit();
  void ReturnCardsToDeck(std::vector<PokerInfo>& discardedPokers);

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Start() override;
};
