/*
 * Follows a point on the canvas to the object that answers it, and checks that drawing agrees with
 * what can be tapped. The fixture lays out cards under one canvas; PointerInput picks a target by
 * drawing order and geometry, and the Tappable on a card writes what it receives into a shared
 * list. The other tests cover the boxes around turned and scaled rectangles, the rule that decides
 * whether a button is usable, and the order and coordinates of the draw list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"

using platform::GameObject;
using platform::Vec2;
using testing::ElementsAre;

namespace {

struct Tappable : platform::Component,
                  platform::IPointerClickHandler,
                  platform::IPointerEnterHandler,
                  platform::IPointerExitHandler {
  // Set after AddComponent and before the first tap, as the handlers use it unchecked.
  std::vector<std::string>* events = nullptr;
  void OnPointerClick(const platform::PointerEvent&) override {
    events->push_back(gameObject().name() + ".tap");
  }
  void OnPointerEnter(const platform::PointerEvent&) override {
    events->push_back(gameObject().name() + ".enter");
  }
  void OnPointerExit(const platform::PointerEvent&) override {
    events->push_back(gameObject().name() + ".leave");
  }
};

class PointerTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    canvas.AddComponent<platform::Canvas>();
  }
  // A 100 x 100 card centred at (x, 500) with an image, and a child label over its middle.
  GameObject& Card(const std::string& name, float x) {
    GameObject& card = world.CreateObject(name, &canvas);
    // Anchored to the canvas's bottom left corner, so anchoredPosition reads directly as canvas
    // coordinates.
    card.rect().anchor = {0, 0};
    card.rect().anchoredPosition = {x, 500};
    card.rect().sizeDelta = {100, 100};
    card.AddComponent<platform::Image>();
    card.AddComponent<Tappable>().events = &events;
    GameObject& label = world.CreateObject(name + "-label", &card);
    label.rect().sizeDelta = {40, 40};
    label.AddComponent<platform::Text>().text = name;
    return card;
  }
  // Must stay ahead of the canvas and the pointer: members are built in the order they are
  // declared, and both of their initialisers use the world.
  platform::World world;
  GameObject& canvas = world.CreateObject("Canvas");
  platform::PointerInput pointer{world};
  std::vector<std::string> events;
};

TEST_F(PointerTest, TheTopmostTargetInDrawingOrderGetsTheTapAndChildrenBubbleUp) {
  GameObject& under = Card("under", 500);
  GameObject& over = Card("over", 540);  // later sibling: drawn on top, overlapping 500..550
  // x = 530 lies in both cards, x = 470 only in "under". At y = 540 both points are above the
  // labels, which span 480 to 520, so they meet the cards' own images.
  pointer.Tap({530, 540});
  pointer.Tap({470, 540});
  pointer.Tap({540, 500});  // on the label of "over": bubbles to the card
  // The leave is sent when a later tap lands on another card, not when a tap ends, so the last tap
  // on "over" has none.
  EXPECT_THAT(events, ElementsAre("over.enter", "over.tap", "over.leave", "under.enter", "under.tap",
                                  "under.leave", "over.enter", "over.tap"));
  events.clear();
  over.SetSiblingIndex(0);  // now "under" draws on top
  EXPECT_EQ(pointer.HitTest({530, 540}), &under);
  // An image that is no raycast target lets the hit pass through to the card behind it.
  under.GetComponent<platform::Image>()->raycastTarget = false;
  EXPECT_EQ(pointer.HitTest({530, 540}), &over);
  over.SetActive(false);
  EXPECT_EQ(pointer.HitTest({530, 540}), nullptr);
}

TEST_F(PointerTest, ScaleAndRotationMoveTheHitArea) {
  GameObject& card = Card("card", 500);
  card.rect().localScale = {2, 2, 1};
  // Doubled, the card reaches from 400 to 600, so 590 is inside; at its plain size it would end at
  // 550.
  EXPECT_EQ(pointer.HitTest({590, 500}), &card);
  card.rect().localScale = {1, 1, 1};
  card.rect().sizeDelta = {200, 20};
  card.rect().rotation = 90;  // now tall and thin
  // Turned by 90 degrees, the 200 x 20 card spans 400 to 600 in y and only 490 to 510 in x. The
  // second point would hit the unturned card, so it must miss now.
  EXPECT_EQ(pointer.HitTest({500, 590}), &card);
  EXPECT_EQ(pointer.HitTest({590, 500}), nullptr);
}

// The upright box around a rectangle follows its scale, its turn and its parent; boxes that only
// touch do not overlap.
TEST_F(PointerTest, CanvasBoundsHoldTheTurnedRectangleAndOverlapNeedsArea) {
  GameObject& card = Card("card", 500);  // 100 x 100 about (500, 500)
  const auto near = [](platform::CanvasBox b, platform::CanvasBox e) {
    EXPECT_NEAR(b.left, e.left, 1e-3f);
    EXPECT_NEAR(b.bottom, e.bottom, 1e-3f);
    EXPECT_NEAR(b.right, e.right, 1e-3f);
    EXPECT_NEAR(b.top, e.top, 1e-3f);
  };
  near(card.rect().CanvasBounds(), {450, 450, 550, 550});
  GameObject& label = *card.children().front();  // 40 x 40 in the card's middle
  card.rect().localScale = {2, 2, 1};
  // The label's own scale is untouched; its parent's doubles it to 80 x 80 about (500, 500).
  near(label.rect().CanvasBounds(), {460, 460, 540, 540});
  card.rect().localScale = {1, 1, 1};
  card.rect().rotation = 45;  // the square's corners now reach 50 * sqrt 2 out
  // About 70.7, which gives a box from roughly 429.3 to 570.7 on both axes.
  const float reach = 50 * std::sqrt(2.0f);
  near(card.rect().CanvasBounds(), {500 - reach, 500 - reach, 500 + reach, 500 + reach});

  const platform::CanvasBox a{0, 0, 10, 10};
  EXPECT_TRUE(a.Overlaps({9, 9, 20, 20}));
  EXPECT_FALSE(a.Overlaps({10, 0, 20, 10})) << "touching edges";
  EXPECT_FALSE(a.Overlaps({0, 11, 10, 20}));
  EXPECT_TRUE(a.Overlaps({2, 2, 3, 3})) << "inside";
}

TEST_F(PointerTest, ButtonsCallTheirNamedListenersOnlyWhenInteractable) {
  GameObject& go = world.CreateObject("button", &canvas);
  go.rect().sizeDelta = {100, 100};
  go.AddComponent<platform::Image>();
  auto& button = go.AddComponent<platform::Button>();
  int clicks = 0;
  button.AddListener("Menu.OnClickStart", [&] { ++clicks; });
  button.AddListener("Menu.Throws", [] { throw std::runtime_error("x"); });
  button.AddListener("Menu.After", [&] { ++clicks; });
  // The button keeps its default anchor and so sits at the middle of the canvas, which is this
  // point.
  pointer.Tap({540, 960});
  EXPECT_EQ(clicks, 2) << "a throwing listener does not stop the later ones";
  button.usableWhen = [] { return false; };
  pointer.Tap({540, 960});
  EXPECT_EQ(clicks, 2) << "its rule refuses the tap";
}

// What a button's rule looks at, as the test sets it.
struct Gate : platform::Component {
  bool open = false;
  bool Open() const { return open; }
};

// A button's rule is asked at the moment of use, with no frame in between: the click, the tree dump
// and the drawn look all follow it at once. A rule whose subject is gone says no quietly; one that
// throws says no and is logged.
TEST_F(PointerTest, AButtonsRuleIsAskedWhereverItIsUsed) {
  GameObject& go = world.CreateObject("Go", &canvas);
  go.rect().sizeDelta = {100, 100};
  go.AddComponent<platform::Image>().color = {0.2f, 0.4f, 0.6f, 1};
  auto& button = go.AddComponent<platform::Button>();
  int clicks = 0;
  button.AddListener("Go.OnClick", [&] { ++clicks; });
  // On an object of its own, so that it can be destroyed later while the button lives on.
  Gate& gate = world.CreateObject("Gate").AddComponent<Gate>();
  platform::UsableWhen<&Gate::Open>(button, gate.handle<Gate>());
  button.DimWhenUnusable({0.5f, 0.5f, 0.5f, 1});
  // Builds a new list at each call, so the colour shows the rule as it stands now. If the button
  // is not drawn at all, the transparent black returned matches neither expected colour.
  const auto drawnColor = [&] {
    platform::DrawList list;
    list.Build(world);
    for (const auto& c : list.commands())
      if (c.source == &go) return c.color;
    return platform::Color{0, 0, 0, 0};
  };
  const auto described = [&] {
    nlohmann::json fields;
    button.Describe(fields);
    return fields["interactable"].get<bool>();
  };

  // Closing the gate again after it was open shows that no earlier answer is kept. Only the middle
  // round's click goes through, which is why the count below is 1.
  for (const bool open : {false, true, false}) {
    gate.open = open;
    EXPECT_EQ(button.interactable(), open);
    EXPECT_EQ(described(), open);
    EXPECT_EQ(drawnColor(),
              open ? (platform::Color{0.2f, 0.4f, 0.6f, 1}) : (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(button.Click(), open);
  }
  pointer.Tap(go.rect().LocalToCanvas().Apply({0, 0}));
  EXPECT_EQ(clicks, 1) << "a tap is refused by the same rule";
  EXPECT_EQ(go.GetComponent<platform::Image>()->color, (platform::Color{0.2f, 0.4f, 0.6f, 1}))
      << "the dimming is drawn, not written into the picture";

  // With the gate open, being hidden is the only reason left for the refusal.
  gate.open = true;
  go.SetActive(false);
  EXPECT_FALSE(button.interactable()) << "a hidden button cannot be used, whatever its rule";
  go.SetActive(true);

  platform::LogCapture log;
  world.Destroy(gate.gameObject());
  // The gate lives until the end of a frame, so the rule loses its subject only after this Step.
  world.Step(0.016f);
  EXPECT_FALSE(button.interactable()) << "its subject is gone";
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
  button.usableWhen = []() -> bool { throw std::runtime_error("broken rule"); };
  EXPECT_FALSE(button.Click());
  // The capture also covers the refusal for the missing gate, so this single error comes from the
  // throwing rule, asked by Click.
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheDrawListFollowsDrawingOrderAndSkipsHiddenObjects) {
  GameObject& a = Card("a", 200);
  GameObject& b = Card("b", 400);
  b.rect().rotation = 30;
  platform::DrawList list;
  list.Build(world);
  std::vector<std::string> order;
  for (const auto& c : list.commands()) order.push_back(c.source->name());
  // A parent is drawn before its children, and a whole branch before the next sibling.
  EXPECT_THAT(order, ElementsAre("a", "a-label", "b", "b-label"));
  EXPECT_FLOAT_EQ(list.commands()[0].center.x, 200);
  EXPECT_FLOAT_EQ(list.commands()[0].center.y, 1920 - 500);  // y counted down from the top
  // Command 2 is card "b", after "a" and its label.
  EXPECT_NEAR(list.commands()[2].angle, -30, 1e-4)
      << "counter-clockwise on the canvas is clockwise negative on screen";
  a.SetActive(false);
  list.Build(world);
  // Hiding "a" takes its label along, and Build starts the list afresh: 2 commands remain, not 4 +
  // 2.
  EXPECT_EQ(list.commands().size(), 2u);
}

}  // namespace
