#include "scene/MainScene.h"

#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace scene {

void BuildMainScene(platform::World& world) {
  platform::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  platform::GameObject& table = world.CreateObject("Table", &canvas);
  table.rect().sizeDelta = {platform::Canvas::kWidth, platform::Canvas::kHeight};
  auto& background = table.AddComponent<platform::Image>();
  background.sprite = platform::Resources::LoadSprite("ui/table");
  background.color = {0.06f, 0.24f, 0.2f, 1};
}

}  // namespace scene
