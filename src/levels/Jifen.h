#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"

class UIPanel;
class PaiShengji;
class PokerTable;
class Shangdian;

// The score panel: the level number and its target. It judges each level after its scored play:
// below the target the game is lost; at or above it the next level begins and, a second later,
// the upgrade panel opens.
class Jifen : public platform::Component {
 public:
  platform::Handle<platform::Text> MaxJifen;  // the latest total a play announced
  int32_t TargetScore = 1;
  int32_t HurdleIndex = 1;
  int32_t jifen = 0;  // the total at the last judgement; the scoring display writes it too
  platform::Handle<platform::Text> TargetScoreText;
  platform::Handle<platform::Text> HurdleIndexText;  // "当前关卡：N"
  platform::Handle<UIPanel> GetTotal;
  platform::Handle<PaiShengji> paishengji;
  platform::Handle<PokerTable> poker;
  platform::Handle<Shangdian> shop;  // not used here

  // Virtual so that the flow's tests can stand in.
  virtual void JudgeOver();
  void GoToNext();
  // The target of the level HurdleIndex now names, from the one before it.
  void SetTargetScore();
  platform::Routine ShowWindowAfterDelay(float delay);
  void OnGetPointEvent(int32_t point);
  void OnGameOverEvent();
  // Loads the scene "Main" again.
  void ResButton();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// The target that follows `previous` when level `level` begins (level 1 starts at 3): the previous
// target plus 2 x level², so level n's target is n(n + 1)(2n + 1)/3 - 1. Past the last level a
// 32-bit total can reach it stays at the largest 32-bit value.
int32_t NextTargetScore(int32_t previous, int32_t level);
