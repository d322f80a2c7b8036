/*
 * Places one tinted image of the canvas's full size at its centre and stores nothing in
 * MainSceneParts, so it has no component to wire.
 */
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {

// The felt under everything else.
void BuildTable(MainSceneParts& parts) {
  platform::GameObject& table =
      kit::Place(*parts.canvas, "Table", {0, 0}, {platform::Canvas::kWidth, platform::Canvas::kHeight});
  kit::AddImage(table, "ui/table", {0.06f, 0.24f, 0.2f, 1});
}

}  // namespace scene
