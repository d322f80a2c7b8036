#include "scene/PanelLook.h"

#include "platform/ui/Widgets.h"
#include "scene/SceneKit.h"

namespace scene::look {

platform::GameObject& SolidPanel(platform::GameObject& parent, std::string name, platform::Vec2 position,
                                 platform::Vec2 size) {
  platform::GameObject& panel = kit::Place(parent, std::move(name), position, size);
  kit::AddImage(panel, "ui/panel");
  // The picture lets a little of the table through; a second copy of it, same shape, all but hides it.
  platform::GameObject& inside = kit::Place(panel, "Inside", {0, 0}, size);
  kit::AddImage(inside, "ui/panel").raycastTarget = false;
  return panel;
}

}  // namespace scene::look
