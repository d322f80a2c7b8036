#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "platform/core/World.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {

// The score panel and the panels that slide in between levels. The sliding panels wait off the
// right edge of the canvas but stay active, so the flow's tag lookup finds them.
void BuildLevels(MainSceneParts& parts) {
  platform::GameObject& jifen = kit::Place(*parts.canvas, "Jifen", {0, 820}, {1000, 200});
  jifen.SetTag("Jifen");
  parts.jifen = jifen.AddComponent<Jifen>().handle<Jifen>();

  platform::GameObject& upgrade = kit::Place(*parts.canvas, "Paishengji", {1080, 0}, {1000, 1200});
  upgrade.SetTag("Paishengji");
  parts.paiShengji = upgrade.AddComponent<PaiShengji>().handle<PaiShengji>();

  platform::GameObject& win = kit::Place(*parts.canvas, "Jiesuan", {1080, 0}, {1000, 1200});
  win.SetTag("Jiesuan");
  parts.jiesuanWin = win.AddComponent<JiesuanWin>().handle<JiesuanWin>();

  platform::GameObject& loss = kit::Place(*parts.canvas, "JiesuanLoss", {1080, 0}, {1000, 1200});
  loss.SetTag("JiesuanLoss");
  parts.jiesuanLoss = loss.AddComponent<JiesuanLoss>().handle<JiesuanLoss>();
}

}  // namespace scene
