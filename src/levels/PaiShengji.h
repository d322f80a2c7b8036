#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

class Poker;
class Stack;

// The card upgrade panel. Filled in as the upgrade panel is built; for now it holds the cards the
// draw pile deals into it, lays them out and returns them.
class PaiShengji : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> Root;  // the panel's cards are made inside it
  platform::Handle<Stack> stack;
  int32_t PaishengjiZhanshiCount = 0;  // always the length of shengjiCards
  int32_t maxCount = 3;
  float leftLimit = -400;
  float range = 1070;
  float normalHeight = 0.14f;
  std::vector<platform::Handle<Poker>> shengjiCards;

  // Virtual so that the flow's tests can stand in.
  virtual void MovePanel() {}
  // Deals the panel full from the draw pile.
  virtual void Fapai();
  // Takes a dealt card onto the panel and offers its upgrade.
  void AddPoker(platform::Handle<Poker> poker);
  // One place per card on the panel, spread from leftLimit over range.
  std::vector<platform::Vec2> GetPositions() const;
  // Returns every card on the panel to the draw pile at random places, each with its level, and
  // destroys them.
  void ShengjiBackPaidui();

 protected:
  void Awake() override;
};
