#include "scene/PlayPopup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/TextPupText.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"
#include "scene/ShowWith.h"

namespace scene {

platform::Handle<TextPupText> BuildPopup(platform::GameObject& canvas, const char* name,
                                         platform::Vec2 canvasPoint) {
  constexpr platform::Vec2 kSize{1000, 110};
  platform::GameObject& object = kit::Place(canvas, name, play_layout::FromCentre(canvasPoint), kSize);
  auto& popup = object.AddComponent<TextPupText>();
  // The popup shows and hides only its label; a dark band comes and goes with it, so the message
  // reads over whatever lies under it.
  platform::GameObject& band = kit::Place(object, "Band", {0, 0}, kSize);
  kit::AddImage(band, "ui/white", {0.05f, 0.06f, 0.07f, 0.94f}).raycastTarget = false;
  band.SetActive(false);
  platform::GameObject& label = kit::Place(object, "Message", {0, 0}, kSize);
  popup.popupText = kit::AddText(label, "", 42, play_layout::kGold).handle<platform::Text>();
  label.SetActive(false);
  auto& follow = object.AddComponent<ShowWith>();
  follow.leader = label.handle();
  follow.follower = band.handle();
  return popup.handle<TextPupText>();
}

}  // namespace scene
