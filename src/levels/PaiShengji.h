#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

class Stack;
class Poker;

// The card upgrade panel: after a won level it slides in with three cards from the draw pile; the
// player raises one of them by a level, and all three go back into the pile.
class PaiShengji : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> Root;  // the panel's rectangle; its cards are made in it
  platform::Handle<Stack> stack;
  int32_t PaishengjiZhanshiCount = 0;  // cards on the panel: the length of shengjiCards
  int32_t maxCount = 3;
  float leftLimit = -400;
  float range = 1070;
  float normalHeight = 0.14f;
  float dWidth = 1130;  // sliding offset; its sign flips after every slide
  std::vector<platform::Handle<Poker>> shengjiCards;

  // Virtual so that the flow's tests can stand in.
  virtual void MovePanel();
  // Asks the draw pile for the cards the panel lacks.
  virtual void Fapai();
  // Takes a card the draw pile dealt onto the panel and offers its upgrade.
  void AddPoker(platform::Handle<Poker> poker);
  std::vector<platform::Vec2> GetPositions() const;
  // Every card back into the draw pile with its level written into its record, then destroyed.
  void ShengjiBackPaidui();
  void IsActive();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
};
