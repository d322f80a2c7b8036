#include <string>

#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "play/UISuit.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

using namespace play_layout;

constexpr int kRows = 10;
constexpr float kRowHeight = 100;
constexpr float kTopRow = 440;
// The panel is shown over the middle of the table and rests one slide to the right of it.
constexpr platform::Vec2 kShown{0, 40};
constexpr float kSlide = 1130;

struct Column {
  const char* name;
  const char* title;
  float x;
  float width;
  UISuit::Labels UISuit::*labels;
};

constexpr Column kColumns[] = {
    {"Name", "牌型", -270, 400, &UISuit::Name},  {"Chips", "积分", 20, 140, &UISuit::chips},
    {"Mult", "倍数", 160, 120, &UISuit::mult},   {"Level", "等级", 290, 120, &UISuit::level},
    {"Times", "次数", 410, 120, &UISuit::times},
};

}  // namespace

// The hand-type table panel: a title row, one row per hand type, and the close button.
void BuildHandTypes(MainSceneParts& parts) {
  platform::GameObject& panel =
      kit::Place(*parts.canvas, "UISuit", {kShown.x + kSlide, kShown.y}, {1040, 1400});
  look::AddShade(panel, kShown);
  // Opaque, so the table reads over the cards; the frame's picture goes on top.
  kit::AddImage(kit::Place(panel, "Back", {0, 0}, {1040, 1400}), "ui/white", {0.07f, 0.11f, 0.1f, 1});
  kit::AddImage(kit::Place(panel, "Frame", {0, 0}, {1040, 1400}), "ui/panel").raycastTarget = false;
  auto& table = panel.AddComponent<UISuit>();
  parts.uiSuit = table.handle<UISuit>();

  kit::AddText(kit::Place(panel, "Title", {0, 610}, {900, 90}), "牌型一览", 64, kGold);
  for (const Column& c : kColumns) {
    kit::AddText(kit::Place(panel, std::string(c.name) + "Title", {c.x, 530}, {c.width, 60}), c.title, 36,
                 kCream);
  }
  for (int k = 0; k < kRows; ++k) {
    platform::GameObject& row =
        kit::Place(panel, "Row" + std::to_string(k), {0, kTopRow - kRowHeight * static_cast<float>(k)},
                   {980, kRowHeight - 8});
    kit::AddImage(row, "ui/white", {0, 0, 0, k % 2 == 0 ? 0.18f : 0.08f}).raycastTarget = false;
    for (const Column& c : kColumns) {
      const int fontSize = c.labels == &UISuit::Name ? 36 : 40;
      auto& label = kit::AddText(kit::Place(row, c.name, {c.x, 0}, {c.width, kRowHeight - 8}), "", fontSize,
                                 c.labels == &UISuit::Name ? kCream : kGold);
      (table.*c.labels).push_back(label.handle<platform::Text>());
    }
  }

  platform::Button& close = kit::AddButton(panel, "Close", {0, -610}, {360, 110}, "关闭");
  platform::OnClick(close, parts.uiSuit, &UISuit::OnClickClose, "UISuit.OnClickClose");
  platform::UsableWhen<&UISuit::CanClose>(close, parts.uiSuit);

  parts.uiPanel->pokerHand = parts.uiSuit;
}

}  // namespace scene
