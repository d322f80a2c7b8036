#include "scene/PlayPopup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/TextPupText.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {

platform::Handle<TextPupText> BuildPopup(platform::GameObject& canvas, const char* name,
                                         platform::Vec2 canvasPoint) {
  platform::GameObject& object = kit::Place(canvas, name, play_layout::FromCentre(canvasPoint), {960, 110});
  auto& popup = object.AddComponent<TextPupText>();
  // Only the label shows and hides, so the message stands on the table without a backdrop.
  platform::GameObject& label = kit::Place(object, "Message", {0, 0}, {960, 110});
  popup.popupText = kit::AddText(label, "", 42, play_layout::kGold).handle<platform::Text>();
  label.SetActive(false);
  return popup.handle<TextPupText>();
}

}  // namespace scene
