#include "levels/Tixian.h"

#include <nlohmann/json.hpp>

#include "levels/Jifen.h"
#include "levels/UIPayout.h"
#include "platform/core/GameObject.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/Tools.h"

namespace {

bool AnyMovement() {
  const auto& tools = Tools::Instance();
  return tools && tools->IsMoving();
}

}  // namespace

bool Tixian::Usable() const {
  // Asked every frame, so a missing panel makes it unusable rather than an error each frame.
  return jifen && payout && usedInLevel != jifen->HurdleIndex && payout->height > 0 && AtRest();
}

void Tixian::Update(float /*deltaTime*/) {
  // Greyed out in the tree as the player would see it; the click checks again.
  if (button) {
    const bool usable = Usable();
    button->interactable = usable;
    if (auto* picture = Picture())
      picture->color = usable ? platform::Color{} : platform::Color{0.45f, 0.45f, 0.45f, 1};
  }
  if (cashoutButton) cashoutButton->interactable = !AnyMovement();
}

platform::Image* Tixian::Picture() {
  // Components go only with their object, so the first picture found stays the first while it lives.
  if (pictureOf_ != button.raw() || !picture_) {
    picture_ = button->gameObject().GetHandle<platform::Image>();
    pictureOf_ = button.raw();
  }
  return picture_.get();
}

void Tixian::OnClickTixian() {
  if (!Usable()) return;
  usedInLevel = jifen->HurdleIndex;
  payout->SwitchSettle();
  PlayButtonClick();
}

void Tixian::Describe(nlohmann::json& fields) const {
  fields["usedInLevel"] = usedInLevel;
}
