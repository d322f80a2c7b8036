#include <string>
#include <utility>

#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "scene/MainSceneParts.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

using namespace play_layout;

platform::Handle<platform::Text> Label(platform::GameObject& parent, const char* name, platform::Vec2 at,
                                       platform::Vec2 size, const char* text, int fontSize,
                                       platform::Color color) {
  return kit::AddText(kit::Place(parent, name, at, size), text, fontSize, color).handle<platform::Text>();
}

// Wires a button of this scene to the display. A scene loaded again brings its own display, which
// holds this scene's parts until its first frame and then gives way to the display that lives on,
// having handed them over: the press goes to whichever of the two holds them.
void OnDisplayClick(platform::Button& button, platform::Handle<UIPanel> display, void (UIPanel::*method)(),
                    std::string name) {
  button.AddListener(std::move(name), [display, method] {
    UIPanel* target = display.get();
    if (!target) target = UIPanel::Instance().get();
    if (target) (target->*method)();
  });
}

}  // namespace

// The scoring display. It is a scene singleton that survives scene loads, so it sits on a root of
// its own; its labels are a strip on the canvas under the score panel: on the left the hand type
// over chips x multiplier, then the total over the money, and on the right the buttons that open
// the hand-type table and the settings.
void BuildScoring(MainSceneParts& parts) {
  platform::GameObject& object = parts.world->CreateObject("UIPanel");
  auto& panel = object.AddComponent<UIPanel>();
  parts.uiPanel = panel.handle<UIPanel>();

  platform::GameObject& strip =
      kit::Place(*parts.canvas, "Scoring", FromCentre(kScoringCentre), kScoringSize);
  kit::AddImage(strip, "ui/panel", {1, 1, 1, 0.92f});

  panel.level = Label(strip, "Level", {-290, 82}, {440, 40}, "本手牌型", 30, kCream);
  panel.suit = Label(strip, "Suit", {-290, 24}, {460, 66}, "", 54, kGold);
  // Chips end at the sign and the multiplier starts after it, however many digits either has.
  panel.chips = Label(strip, "Chips", {-410, -60}, {220, 84}, "0", 64, kBlue);
  panel.chips->alignment = platform::HAlign::Right;
  Label(strip, "Times", {-270, -60}, {60, 84}, "×", 52, kCream);
  panel.mult = Label(strip, "Mult", {-145, -60}, {190, 84}, "0", 64, kRed);
  panel.mult->alignment = platform::HAlign::Left;

  Label(strip, "TotalTitle", {125, 82}, {260, 40}, "总分", 30, kCream);
  panel.total = Label(strip, "Total", {125, 24}, {260, 66}, "0", 56, kGold);
  panel.money = Label(strip, "Money", {125, -60}, {260, 60}, "$10/20", 42, kGold);

  platform::Button& info = kit::AddButton(strip, "Info", {415, 52}, {190, 92}, "牌型", "ui/button_alt");
  OnDisplayClick(info, parts.uiPanel, &UIPanel::OnClickInfo, "UIPanel.OnClickInfo");
  platform::UsableWhen<&PokerTable::CanAct>(info, parts.pokerTable);
  platform::Button& exit = kit::AddButton(strip, "Exit", {415, -56}, {190, 92}, "设置", "ui/button_alt");
  OnDisplayClick(exit, parts.uiPanel, &UIPanel::OnClickExit, "UIPanel.OnClickExit");

  panel.reachColor = kGreen;
  panel.shortColor = kRed;
  panel.outPosition = HandPoint(kOffTable);
  panel.pokerTable = parts.pokerTable;
  panel.settleTable = parts.settleTable;
  panel.stack = parts.stack;
}

// The forecast of the selection's play: one line under the scoring display, in the gap above the
// played row, which while shopping is the shop's title row between its title and the cash-out
// button. Built after the shop, so that it is drawn over the shop's backdrop.
void BuildForecast(MainSceneParts& parts) {
  platform::GameObject& line =
      kit::Place(*parts.canvas, "Forecast", FromCentre(kForecastCentre), kForecastSize);
  auto& text = kit::AddText(line, "", 38, kGreen);
  text.raycastTarget = false;
  parts.uiPanel->forecast = text.handle<platform::Text>();
  line.SetActive(false);
}

}  // namespace scene
