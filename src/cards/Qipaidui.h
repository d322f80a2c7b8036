#pragma once

#include <cstdint>
#include <vector>

#include "cards/PokerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"

class SettleTable;
class Stack;

// The discard pile: the records of played and sold cards, oldest first. It holds no card objects;
// the hand destroys the played ones later.
class Qipaidui : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // not used
  platform::Handle<SettleTable> settle;           // not used
  platform::Handle<Stack> stack;
  int32_t qiPaiCount = 0;
  platform::Handle<platform::RectTransform> deckPosition;  // not used
  std::vector<PokerInfo> qiPaiDui;

  // Returns every record into the draw pile at random places and empties the discard pile.
  // Virtual so that the flow's tests can stand in.
  virtual void DiscardQipaidui();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Start() override;
};
