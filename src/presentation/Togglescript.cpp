/*
 * Sets the target object's active state on every update to the opposite of the toggle.
 */
#include "presentation/Togglescript.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void Togglescript::Start() {
  toggle = gameObject().GetHandle<platform::Toggle>();
}

void Togglescript::Update(float /*deltaTime*/) {
  Slider->SetActive(!toggle->isOn());
}
