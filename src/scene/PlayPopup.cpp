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
  platform::GameObject& label = kit::Place(object, "Message", {0, 0}, {960, 110});
  kit::AddImage(label, "ui/white", play_layout::kShade).raycastTarget = false;
  popup.popupText = kit::AddText(label, "", 44, play_layout::kGold).handle<platform::Text>();
  label.SetActive(false);
  return popup.handle<TextPupText>();
}

}  // namespace scene
