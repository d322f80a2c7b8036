#include "levels/Shangdian.h"
#include "platform/core/World.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {

// The shop (tag "Shangdian").
void BuildShop(MainSceneParts& parts) {
  platform::GameObject& shop = kit::Place(*parts.canvas, "Shangdian", {0, 420}, {1000, 400});
  shop.SetTag("Shangdian");
  parts.shangdian = shop.AddComponent<Shangdian>().handle<Shangdian>();
}

}  // namespace scene
