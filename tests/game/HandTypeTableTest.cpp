/*
 * Runs the hand-type table inside a full play scene, checking its widgets against the shared data
 * in DataManager and the panel's evaluation of tapped cards. The last two tests advance time with
 * StepSeconds, because slides and messages only progress as frames run.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "cards/DataManager.h"
#include "platform/ui/Widgets.h"
#include "play/UISuit.h"

namespace {

using HandTypeTableTest = PlayTest;

TEST_F(HandTypeTableTest, RowsShowTheSharedTableAndALevelUpReachesTheNextEvaluation) {
  UISuit& table = Find<UISuit>();
  const auto& data = DataManager::Instance();
  for (size_t k = 0; k < 10; ++k) {
    const auto s = static_cast<Suit>(k);
    EXPECT_EQ(table.Name[k]->text, data.Names.at(s));
    EXPECT_EQ(table.chips[k]->text, std::to_string(data.Chips.at(s)));
    EXPECT_EQ(table.mult[k]->text, std::to_string(data.Mult.at(s)));
    EXPECT_EQ(table.level[k]->text, "1");
    EXPECT_EQ(table.times[k]->text, "0");
  }
  // Copied before the level-up, so the expectations below compare with the values from before it
  // even though `data` is a reference to the shared table.
  const int32_t chips = data.Chips.at(Suit::Pair);
  const int32_t mult = data.Mult.at(Suit::Pair);

  // The level-up comes before the taps because a tap is what judges the hand: the two sixes then
  // make a pair scored with 20 more chips and 2 more multiplier.
  table.AddBoth(Suit::Pair);
  Tap(Give(0, 6));
  Tap(Give(1, 6));

  EXPECT_EQ(panel().chips_value, chips + 20);
  EXPECT_EQ(panel().mult_value, mult + 2);
  const size_t pair = static_cast<size_t>(Suit::Pair);
  EXPECT_EQ(table.level[pair]->text, "1") << "the table shows it on its next refresh";
  table.Refresh();
  EXPECT_EQ(table.level[pair]->text, "2");
  EXPECT_EQ(table.chips[pair]->text, std::to_string(chips + 20));
}

TEST_F(HandTypeTableTest, InfoButtonSlidesTheTableInAndBackOut) {
  UISuit& table = Find<UISuit>();
  const platform::Vec2 rest = table.rtf->anchoredPosition;

  panel().OnClickInfo();
  StepSeconds(1.5f);
  EXPECT_NEAR(table.rtf->anchoredPosition.x, rest.x - 1130, 0.05f);

  // The same button reverses the slide, so x goes from rest to rest - 1130 and back, and dHeight
  // ends positive.
  panel().OnClickInfo();
  StepSeconds(1.5f);
  EXPECT_NEAR(table.rtf->anchoredPosition.x, rest.x, 0.05f);
  EXPECT_FLOAT_EQ(table.dHeight, 1130);
}

// A message replaces the one shown and stays its own full 3.5 s: the first message's time running
// out does not hide the second, whose own time does.
TEST_F(HandTypeTableTest, ANewMessageShowsForItsFullTime) {
  TextPupText& popup = *hand().shoupaiText;
  popup.ShowPopup("一");
  StepSeconds(2);
  popup.ShowPopup("二");
  EXPECT_EQ(popup.popupText->text, "二");
  EXPECT_TRUE(popup.popupText->gameObject().activeSelf());
  StepSeconds(1.6f);  // past the first message's time
  EXPECT_TRUE(popup.popupText->gameObject().activeSelf()) << "the first message's time hid the second";
  EXPECT_EQ(popup.popupText->text, "二");
  StepSeconds(1.8f);  // 3.4 s into the second
  EXPECT_TRUE(popup.popupText->gameObject().activeSelf());
  StepSeconds(0.2f);  // 3.6 s
  EXPECT_FALSE(popup.popupText->gameObject().activeSelf());
}

}  // namespace
