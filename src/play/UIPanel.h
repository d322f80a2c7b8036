#pragma once

#include <cstdint>

#include "cards/Stack.h"
#include "cards/Suit.h"
#include "flow/MonoSingleton.h"
#include "platform/core/Handle.h"

class Jifen;
class PaiShengji;
class Shangdian;

// The scoring display. Filled in as the scoring is built; the flow reaches the draw pile through it
// and the cards reach the shop, the level number and the upgrade panel.
class UIPanel : public MonoSingleton<UIPanel> {
 public:
  platform::Handle<Stack> stack;
  platform::Handle<Shangdian> shangdian;
  platform::Handle<Jifen> jifenPanel;
  platform::Handle<PaiShengji> paishengji;
  int32_t chips_value = 0;
  int32_t money_value = 0;

  // Shows hand type `s`, or the judged selection for Suit::None. Judging comes with the hand; until
  // then nothing is shown. Virtual so that tests can watch the calls.
  virtual void RefreshSuit(Suit /*s*/) {}
  void AddChips(int32_t deltaChips) { chips_value += deltaChips; }
  // The money label comes with the scoring display.
  void ChangeMoney(int32_t amount) { money_value += amount; }
};
