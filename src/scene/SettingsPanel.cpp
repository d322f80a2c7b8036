/*
 * Handles the panel's buttons by switching its own object on or off or stepping the slider, then
 * plays the click.
 */
#include "scene/SettingsPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/ButtonSound.h"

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
