#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

class Poker;
class Stack;

// The shop. Filled in as the shop is built; for now it holds its display, which the draw pile deals
// into, and lays it out.
class Shangdian : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // shop cards are made inside it
  platform::Handle<Stack> stack;
  int32_t ShangdianZhanshiCount = 0;  // always the length of shangdianCards
  int32_t maxCount = 3;
  float leftLimit = -400;
  float range = 1070;
  float normalHeight = 0.14f;
  bool isShopOpen = true;
  std::vector<platform::Handle<Poker>> shangdianCards;

  // Deals the display full from the draw pile. Virtual so that the flow's tests can stand in.
  virtual void DrawCards();
  // Takes a dealt card onto the display and offers it for sale.
  void AddPoker(platform::Handle<Poker> poker);
  // One place per displayed card, spread from leftLimit over range.
  std::vector<platform::Vec2> GetPositions() const;
  // The purchase comes with the shop's rules (money and hand space); until then a buy does nothing.
  virtual void BuyPoker(platform::Handle<Poker> /*poker*/) {}

 protected:
  void Awake() override;
};
