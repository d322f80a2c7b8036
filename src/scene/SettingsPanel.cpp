#include "scene/SettingsPanel.h"

#include "flow/FlowManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "records/GameManager.h"

void SettingsPanel::OnEnable() {
  if (confirm) confirm->SetActive(false);
  if (backToMenu && menu) backToMenu->SetActive(!menu->activeSelf());
}

void SettingsPanel::OnDisable() {
  SaveSound();
}

void SettingsPanel::SaveSound() {
  if (!volume || !mute) return;
  const PlayerSettings::Sound shown{volume->value(), mute->isOn()};
  if (shown == saved) return;
  // Kept as shown even when the write fails: the failure is logged, and trying again at every
  // closing would log it again and again.
  saved = shown;
  PlayerSettings::SaveSound(shown);
}

void SettingsPanel::OnClickOpen() {
  gameObject().SetActive(true);
  PlayButtonClick();
}

void SettingsPanel::OnClickClose() {
  gameObject().SetActive(false);
  PlayButtonClick();
}

void SettingsPanel::OnClickQuieter() {
  volume->SetValue(volume->value() - kVolumeStep);
  PlayButtonClick();
}

void SettingsPanel::OnClickLouder() {
  volume->SetValue(volume->value() + kVolumeStep);
  PlayButtonClick();
}

void SettingsPanel::OnClickBackToMenu() {
  confirm->SetActive(true);
  PlayButtonClick();
}

void SettingsPanel::OnClickCancelBack() {
  confirm->SetActive(false);
  PlayButtonClick();
}

bool SettingsPanel::CanAnswer() const {
  return confirm && confirm->activeInHierarchy() && AtRest();
}

void SettingsPanel::OnClickConfirmBack() {
  if (!CanAnswer()) return;
  PlayButtonClick();
  GameManager* store = GameManager::instance.get();
  const UIPanel* scoring = UIPanel::Instance().get();
  if (store && scoring && scoring->total_value > 0) {
    store->score = scoring->total_value;
    store->OnGameOverEvent();
  }
  gameObject().SetActive(false);
  world().LoadScene(world().activeSceneName());
  FlowManager::Instance()->SwitchState(State::None);
}
