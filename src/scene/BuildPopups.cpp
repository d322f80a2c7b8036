#include "platform/core/World.h"
#include "presentation/GonggongTanchuang.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {

// The quit confirmation, over everything.
void BuildPopups(MainSceneParts& parts) {
  platform::GameObject& quit = kit::Place(*parts.canvas, "GonggongTanchuang", {1080, 0}, {800, 500});
  parts.gonggongTanchuang = quit.AddComponent<GonggongTanchuang>().handle<GonggongTanchuang>();
}

}  // namespace scene
