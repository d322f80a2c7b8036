/*
 * Copies the slider's value into the image's fill amount on every update, unscaled.
 */
#include "presentation/Slide.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void Slide::Start() {
  Filler = gameObject().GetHandle<platform::Image>();
}

void Slide::Update(float /*deltaTime*/) {
  Filler->fillAmount = slider->value();
}
