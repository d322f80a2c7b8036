#include "scene/PanelLook.h"

#include "platform/ui/Widgets.h"
#include "scene/SceneKit.h"

namespace scene::look {

platform::GameObject& SolidPanel(platform::GameObject& parent, std::string name, platform::Vec2 position,
                                 platform::Vec2 size) {
  platform::GameObject& panel = kit::Place(parent, std::move(name), position, size);
  kit::AddImage(panel, "ui/panel");
  // Inside the frame's border, drawn over the frame's own see-through middle.
  platform::GameObject& inside = kit::Place(panel, "Inside", {0, 0}, {size.x - 36, size.y - 36});
  kit::AddImage(inside, "ui/white", {0.07f, 0.13f, 0.15f, 1}).raycastTarget = false;
  return panel;
}

}  // namespace scene::look
