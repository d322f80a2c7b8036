#include "scene/PanelLook.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scene/SceneKit.h"

namespace scene::look {

platform::GameObject& SolidPanel(platform::GameObject& parent, std::string name, platform::Vec2 position,
                                 platform::Vec2 size) {
  platform::GameObject& panel = kit::Place(parent, std::move(name), position, size);
  // An opaque plate under the picture, inside its rounded border, so that nothing beneath (the
  // menu's big title under the help) shows through; the picture draws the panel's look over it.
  constexpr float kInset = 40;
  platform::GameObject& plate =
      kit::Place(panel, "Plate", {0, 0}, {size.x - 2 * kInset, size.y - 2 * kInset});
  kit::AddImage(plate, "ui/white", {0.11f, 0.15f, 0.19f, 1}).raycastTarget = false;
  kit::AddImage(kit::Place(panel, "Frame", {0, 0}, size), "ui/panel");
  // The picture lets a little of the table through; a second copy of it, same shape, all but hides it.
  platform::GameObject& inside = kit::Place(panel, "Inside", {0, 0}, size);
  kit::AddImage(inside, "ui/panel").raycastTarget = false;
  return panel;
}

platform::GameObject& AddShade(platform::GameObject& panel, platform::Vec2 shown) {
  const platform::Vec3 scale = panel.rect().localScale;
  // Exactly the canvas' width, so that a panel waiting one slide (over 1070) aside shows none of it;
  // any height, as the slides are sideways.
  const platform::Vec2 size{platform::Canvas::kWidth / scale.x, 3 * platform::Canvas::kHeight / scale.y};
  platform::GameObject& shade = kit::Place(panel, "Shade", {-shown.x / scale.x, -shown.y / scale.y}, size);
  shade.rect().anchor = panel.rect().pivot;  // measured from the panel's own origin
  kit::AddImage(shade, "ui/white", {0, 0, 0, 0.45f});
  shade.SetSiblingIndex(0);
  return shade;
}

}  // namespace scene::look
