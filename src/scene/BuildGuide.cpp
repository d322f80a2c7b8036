#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "presentation/FirstGameGuide.h"
#include "scene/MainSceneParts.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {

using namespace play_layout;

namespace {

constexpr platform::Vec2 kBoxSize{840, 170};
// Before the first buy the box lies in the empty hand, right of its count; once the hand holds a
// card, over the latest total, which reads 0 until the first play, and hides it. In play it lies
// in the gap between the latest total and the empty played row. It keeps off the draw pile.
constexpr platform::Vec2 kEmptyHandBox{575, 315};
constexpr platform::Vec2 kShopBox{455, 695};
constexpr platform::Vec2 kPlayBox{455, 945};

platform::Text& Line(platform::GameObject& parent, const char* name, platform::Vec2 at, const char* text,
                     int size, platform::Color color) {
  platform::Text& line = kit::AddText(kit::Place(parent, name, at, {640, 60}), text, size, color);
  line.raycastTarget = false;
  return line;
}

}  // namespace

// The first game's hints, over the table and under every panel. Only the skip button takes taps.
void BuildGuide(MainSceneParts& parts) {
  // A point at the canvas' centre, so that its children are placed as on the canvas.
  platform::GameObject& root = kit::Place(*parts.canvas, "FirstGameGuide", {0, 0}, {0, 0});
  auto& guide = root.AddComponent<FirstGameGuide>();
  parts.guide = guide.handle<FirstGameGuide>();
  guide.shop = parts.shangdian;
  guide.hand = parts.pokerTable;

  platform::GameObject& box = kit::Place(root, "Box", FromCentre(kShopBox), kBoxSize);
  kit::AddImage(box, "ui/white", {0.08f, 0.1f, 0.12f, 1}).raycastTarget = false;
  kit::AddImage(kit::Place(box, "Edge", {0, 0}, kBoxSize), "ui/panel").raycastTarget = false;
  guide.box = box.rect().handle<platform::RectTransform>();
  guide.hint = Line(box, "Hint", {-90, 35}, "", 40, kGold).handle<platform::Text>();
  guide.onePlay = Line(box, "OnePlay", {-90, -38}, "每关只出一手：这一手的得分要达到目标", 32, kCream)
                      .handle<platform::Text>();
  platform::Button& skip = kit::AddButton(box, "Skip", {320, 0}, {160, 90}, "跳过引导", "ui/button_alt");
  skip.gameObject().FindChild("Text")->GetComponent<platform::Text>()->fontSize = 30;
  platform::OnClick(skip, parts.guide, &FirstGameGuide::OnClickSkip, "FirstGameGuide.OnClickSkip");

  platform::GameObject& mark = kit::Place(root, "Mark", FromCentre({540, 805}), {60, 60});
  guide.mark = mark.rect().handle<platform::RectTransform>();
  guide.markText = kit::AddText(mark, "▲", 48, kGold).handle<platform::Text>();
  guide.markText->raycastTarget = false;

  using Place = FirstGameGuide::Place;
  guide.places = {Place{FromCentre(kEmptyHandBox), FromCentre({540, 805}), true},
                  Place{FromCentre(kShopBox), FromCentre({790, 805}), true},
                  Place{FromCentre(kPlayBox), FromCentre({540, 835}), false},
                  Place{FromCentre(kPlayBox), FromCentre({150, 228}), false}};
  box.SetActive(false);
  mark.SetActive(false);
}

}  // namespace scene
