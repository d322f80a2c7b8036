#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "flow/MenuCanvas.h"
#include "levels/PaiShengji.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "presentation/AtRest.h"

namespace {

using InfoBoxTest = PlayTest;

// The shown labels with text, outside `skip`, with their paths.
void ShownLabels(const platform::GameObject& object, const platform::GameObject& skip,
                 std::vector<const platform::GameObject*>& out) {
  if (!object.activeInHierarchy() || &object == &skip) return;
  if (const auto* text = object.GetComponent<platform::Text>(); text && !text->text.empty())
    out.push_back(&object);
  for (const auto& child : object.children()) ShownLabels(*child, skip, out);
}

class InfoBoxCheck : public InfoBoxTest {
 protected:
  void SetUp() override {
    InfoBoxTest::SetUp();
    Find<MenuCanvas>().OnClickStart();  // the table as the player sees it, the menu gone
    StepSeconds(2);
  }

  // Hovers every card in `cards` and checks that its info box shows, on the canvas, over no label
  // but its own; returns how many boxes stood above their card.
  int CheckEvery(const std::vector<platform::Handle<Poker>>& cards, const char* where) {
    int above = 0;
    for (const auto& handle : cards) {
      Poker& card = *handle;
      SCOPED_TRACE(std::string(where) + " " + card.Name->text);
      card.MouseEnter();
      const platform::GameObject& info = *card.Info;
      EXPECT_TRUE(info.activeSelf()) << "the box shows";
      const platform::CanvasBox box = info.rect().CanvasBounds();
      EXPECT_GE(box.left, 0);
      EXPECT_GE(box.bottom, 0);
      EXPECT_LE(box.right, platform::Canvas::kWidth);
      EXPECT_LE(box.top, platform::Canvas::kHeight);
      std::vector<const platform::GameObject*> labels;
      for (const auto& root : world->roots()) ShownLabels(*root, info, labels);
      for (const platform::GameObject* label : labels) {
        // Over the card's own face the box may hide the card's picture, not another label.
        EXPECT_FALSE(box.Overlaps(label->rect().CanvasBounds())) << "covers " << label->Path();
      }
      if (info.rect().anchoredPosition.y > card.rect().sizeDelta.y / 2) above += 1;
      card.MouseExit();
      EXPECT_FALSE(info.activeSelf());
    }
    return above;
  }
};

// Over the shop, whose title row holds the shop's title, a selection's forecast and the cash-out
// button, and over the hand, the box finds room; a hand card keeps it above itself, where nothing is.
TEST_F(InfoBoxCheck, TheBoxCoversNoLabelOverTheShopAndTheHand) {
  for (int v = 2; v < 7; ++v) Give(v % 4, v + 3);
  Tap(*hand().handCards.front());  // the forecast shows in the shop's title row
  ASSERT_TRUE(panel().forecast->gameObject().activeSelf());
  ASSERT_EQ(shop().shangdianCards.size(), 3u);
  CheckEvery(shop().shangdianCards, "shop");
  EXPECT_EQ(CheckEvery(hand().handCards, "hand"), static_cast<int>(hand().handCards.size()));
}

// The upgrade panel's heading lies right above its cards.
TEST_F(InfoBoxCheck, TheBoxCoversNoLabelOverTheUpgradePanel) {
  Poker& card = Give(0, 12);
  Tap(card);
  flow().SwitchState(State::Play);
  Step();
  hand().OnClickPlay();
  PaiShengji& upgrade = *flow().paishengjiPanel;
  ASSERT_TRUE(StepUntil([&] { return !upgrade.shengjiCards.empty() && AtRest(); }, 4000));
  CheckEvery(upgrade.shengjiCards, "upgrade");
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

}  // namespace
