#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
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

}  // namespace

// The scoring display. It is a scene singleton that survives scene loads, so it sits on a root of
// its own; its labels are a strip on the canvas under the score panel: the hand type, chips x
// multiplier, the total and the money, and the button that opens the hand-type table.
void BuildScoring(MainSceneParts& parts) {
  platform::GameObject& object = parts.world->CreateObject("UIPanel");
  auto& panel = object.AddComponent<UIPanel>();
  parts.uiPanel = panel.handle<UIPanel>();

  platform::GameObject& strip =
      kit::Place(*parts.canvas, "Scoring", FromCentre({540, kScoringY}), {1060, 150});
  kit::AddImage(strip, "ui/panel", {1, 1, 1, 0.92f});

  panel.suit = Label(strip, "Suit", {-300, 42}, {420, 70}, "", 48, kGold);
  panel.level = Label(strip, "Level", {-300, -38}, {420, 50}, "本手牌型", 30, kCream);
  panel.chips = Label(strip, "Chips", {0, 0}, {150, 90}, "0", 64, kBlue);
  Label(strip, "Times", {95, 0}, {40, 90}, "×", 56, kCream);
  panel.mult = Label(strip, "Mult", {185, 0}, {140, 90}, "0", 64, kRed);
  Label(strip, "TotalTitle", {340, 48}, {170, 44}, "总分", 30, kCream);
  panel.total = Label(strip, "Total", {340, -2}, {170, 60}, "0", 52, kGold);
  panel.money = Label(strip, "Money", {340, -52}, {170, 44}, "$10/20", 34, kGold);

  platform::Button& info = kit::AddButton(strip, "Info", {478, 0}, {90, 90}, "牌型", "ui/button_alt");
  platform::OnClick(info, parts.uiPanel, &UIPanel::OnClickInfo, "UIPanel.OnClickInfo");

  panel.outPosition = HandPoint(kOffTable);
  panel.pokerTable = parts.pokerTable;
  panel.settleTable = parts.settleTable;
  panel.stack = parts.stack;
}

}  // namespace scene
