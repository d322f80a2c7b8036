/*
 * Builds the menu screen at canvas size, with its texts, the best score and a column of four
 * buttons. Start and Help get their listeners here, while the other two buttons go out as raw
 * pointers in parts for later builders to wire. The menu object goes out the same way, so this has
 * to run before the builders that read those pointers.
 */
#include "flow/MenuCanvas.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "presentation/AtRest.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

constexpr platform::Color kGold{0.98f, 0.84f, 0.45f, 1};
constexpr platform::Color kCream{0.96f, 0.93f, 0.85f, 1};

}  // namespace

// The start screen, over the whole table (tag "menuCanvas").
void BuildMenu(MainSceneParts& parts) {
  platform::GameObject& menuObject =
      kit::Place(*parts.canvas, "MenuCanvas", {0, 0}, {platform::Canvas::kWidth, platform::Canvas::kHeight});
  menuObject.SetTag("menuCanvas");
  auto& menu = menuObject.AddComponent<MenuCanvas>();
  parts.menu = menu.handle<MenuCanvas>();
  // A raw pointer beside the component handle above: BuildHelp dereferences it to hang its panel
  // on the menu.
  parts.menuObject = &menuObject;

  platform::GameObject& background =
      kit::Place(menuObject, "Background", {0, 0}, {platform::Canvas::kWidth, platform::Canvas::kHeight});
  menu.background = kit::AddImage(background, "ui/table", {0.55f, 0.62f, 0.6f, 1}).handle<platform::Image>();

  platform::GameObject& frame = kit::Place(menuObject, "Frame", {0, 30}, {860, 1340});
  kit::AddImage(frame, "ui/panel", {1, 1, 1, 0.9f});

  platform::GameObject& title = kit::Place(menuObject, "Title", {0, 540}, {800, 220});
  kit::AddText(title, "四季", 180, kGold);
  platform::GameObject& subtitle = kit::Place(menuObject, "Subtitle", {0, 380}, {800, 80});
  kit::AddText(subtitle, "春夏秋冬 · 十二生肖", 48, kCream);

  platform::GameObject& best = kit::Place(menuObject, "MaxScore", {0, 200}, {800, 100});
  menu.maxScoreText = kit::AddText(best, "最高分：0", 60, kCream).handle<platform::Text>();

  // The column steps down by 160 from y 0 to -480. At 136 high the buttons leave gaps of 24, and
  // the last ends at -548, above the frame's bottom edge at 30 - 670 = -640.
  platform::Button& start = kit::AddButton(menuObject, "Start", {0, 0}, {480, 136}, "开始游戏");
  platform::OnClick(start, parts.menu, &MenuCanvas::OnClickStart, "MenuCanvas.OnClickStart");
  menu.start = start.handle<platform::Button>();

  platform::Button& help =
      kit::AddButton(menuObject, "Help", {0, -160}, {480, 136}, "玩法说明", "ui/button_alt");
  platform::OnClick(help, parts.menu, &MenuCanvas::OnClickHelp, "MenuCanvas.OnClickHelp");
  // AtRest goes straight in as the predicate, so no target handle is bound as in the UsableWhen
  // calls.
  help.usableWhen = AtRest;
  menu.help = help.handle<platform::Button>();

  // Wired to the leaderboard screen and the settings panel once those are built, over everything.
  parts.menuLeaderboard =
      &kit::AddButton(menuObject, "Leaderboard", {0, -320}, {480, 136}, "排行榜", "ui/button_alt");
  parts.menuSettings =
      &kit::AddButton(menuObject, "Settings", {0, -480}, {480, 136}, "设置", "ui/button_alt");
}

}  // namespace scene
