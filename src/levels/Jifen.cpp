/*
 * Compares the scoring display's total with the level's target and sends the game to a loss or to
 * the next level. JudgeOver is the entry: a loss travels through the game-over event to
 * OnGameOverEvent, while a win runs GoToNext at once and leaves opening the upgrade panel to a
 * coroutine.
 */
#include "levels/Jifen.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "flow/EventHandler.h"
#include "flow/FlowManager.h"
#include "flow/MonoSingleton.h"
#include "levels/PaiShengji.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonSound.h"
#include "presentation/Texts.h"

int32_t NextTargetScore(int32_t previous, int32_t level) {
  if (level == 1) return 3;
  // Worked out in 64 bits so that the cap below sees the true sum. From target 1, level 2 gives 1
  // + 2 x 4 = 9, and level 3 then gives 9 + 18 = 27.
  const int64_t next = int64_t{previous} + 2 * int64_t{level} * level;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(next > kMax ? kMax : next);
}

void Jifen::Awake() {
  // The labels keep the scene's text until the first advance.
  TargetScore = 1;
  HurdleIndex = 1;
  jifen = 0;
}

void Jifen::OnEnable() {
  EventHandler::GetPointEvent.Subscribe<&Jifen::OnGetPointEvent>(*this);
  EventHandler::GameOverEvent.Subscribe<&Jifen::OnGameOverEvent>(*this);
}

void Jifen::OnDisable() {
  EventHandler::GetPointEvent.Unsubscribe<&Jifen::OnGetPointEvent>(*this);
  EventHandler::GameOverEvent.Unsubscribe<&Jifen::OnGameOverEvent>(*this);
}

void Jifen::JudgeOver() {
  jifen = LiveSingleton(GetTotal)->total_value;
  if (jifen < TargetScore) {
    // Returns before GoToNext, so HurdleIndex still names the lost level when the run summary
    // reads it.
    EventHandler::CallGameOverEvent();
    return;
  }
  GoToNext();
  PlayCue(Cue::LevelWon);
  platform::GameObject& panel = paishengji->gameObject();
  if (panel.activeSelf()) panel.SetActive(false);
  // On this panel, so hiding or destroying it first means the upgrade never opens.
  StartCoroutine(ShowWindowAfterDelay(1));
}

void Jifen::GoToNext() {
  jifen = LiveSingleton(GetTotal)->total_value;
  poker->ClearDiscard();
  // Zeroed first, so that the 20 does not come on top of leftover money.
  LiveSingleton(GetTotal)->money_value = 0;
  LiveSingleton(GetTotal)->money->text = "0";
  LiveSingleton(GetTotal)->ChangeMoney(20);
  // Raised before SetTargetScore, which works from the new level number.
  HurdleIndex += 1;
  HurdleIndexText->text = Texts::Tr("当前关卡：" + std::to_string(HurdleIndex));
  SetTargetScore();
}

void Jifen::SetTargetScore() {
  TargetScore = NextTargetScore(TargetScore, HurdleIndex);
  TargetScoreText->text = std::to_string(TargetScore);
}

// By the time the wait ends, HurdleIndex and TargetScore already belong to the next level.
platform::Routine Jifen::ShowWindowAfterDelay(float delay) {
  co_await platform::WaitForSeconds{delay};
  paishengji->gameObject().SetActive(true);
  FlowManager::Instance()->SwitchState(State::Paishengji);
}

void Jifen::OnGetPointEvent(int32_t point) {
  MaxJifen->text = std::to_string(point);
}

void Jifen::OnGameOverEvent() {
  FlowManager::Instance()->SwitchState(State::Failed);
}

void Jifen::ResButton() {
  world().LoadScene("Main");
}

void Jifen::Describe(nlohmann::json& fields) const {
  fields["TargetScore"] = TargetScore;
  fields["HurdleIndex"] = HurdleIndex;
  fields["jifen"] = jifen;
}
