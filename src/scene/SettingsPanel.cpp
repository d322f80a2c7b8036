#include "scene/SettingsPanel.h"

#include <string>

#include "flow/FlowManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/Texts.h"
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
  // The step starts from the slider's current value, so no second copy of the volume is kept.
  volume->SetValue(volume->value() - kVolumeStep);
  PlayButtonClick();
}

void SettingsPanel::OnClickLouder() {
  volume->SetValue(volume->value() + kVolumeStep);
  PlayButtonClick();
}

namespace {

// The level's total that giving up the run stores; 0 stores nothing.
int32_t TotalToStore() {
  const UIPanel* scoring = UIPanel::Instance().get();
  return scoring ? scoring->total_value : 0;
}

}  // namespace

void SettingsPanel::OnClickBackToMenu() {
  const int32_t total = TotalToStore();
  confirmNote->text = Texts::Tr(total > 0 ? "本关积分 " + std::to_string(total) + " 将记入排行榜"
                                          : std::string("本关尚无积分，不记入排行榜"));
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
  PlayButtonClick();
  GameManager* store = GameManager::instance.get();
  if (const int32_t total = TotalToStore(); store && total > 0) {
    store->score = total;
    store->OnGameOverEvent();
  }
  gameObject().SetActive(false);
  platform::World& w = world();
  w.LoadScene(w.activeSceneName());
  FlowManager::Instance()->SwitchState(State::None);
  // The reload waits for the end of the frame, and a request recorded before it (a won level's
  // delayed upgrade, the next step after a movement) would then run in the new scene, over the
  // menu: the flow is set to None again once the new scene is loaded.
  static constexpr char kAfterReload = 0;
  const platform::Handle<FlowManager> flow = FlowManager::Instance();
  w.sceneLoaded.Subscribe(
      {flow.get(), &kAfterReload},
      [&w, flow](const platform::SceneInfo&, platform::LoadSceneMode) {
        flow->state = State::None;
        w.sceneLoaded.Unsubscribe({flow.get(), &kAfterReload});
      },
      flow.life());
}
