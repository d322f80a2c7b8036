#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "levels/PaiShengji.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Widgets.h"
#include "presentation/AtRest.h"

namespace {

class ScoringCuesTest : public PlayTest {
 protected:
  int Plays(const std::string& clip) {
    const auto& plays = dynamic_cast<platform::SilentAudio&>(world->audio().backend()).plays();
    const auto it = plays.find("audio/" + clip);
    return it == plays.end() ? 0 : it->second;
  }
  // Every cue's plays, so a test sees that only the one it expects grew.
  std::map<std::string, int> Cues() {
    std::map<std::string, int> all;
    for (const char* clip : {"chip", "money_in", "money_out", "level_won", "upgrade"})
      all[clip] = Plays(clip);
    return all;
  }
};

// On the table of a play the cards that count are framed and the others dimmed; each counting card
// shows "+N" of its own chips while they join the play, and a chip cue sounds for each, as it joins.
TEST_F(ScoringCuesTest, AScoringShowsWhichCardsCountAndEachOnesChips) {
  // Three 8s count (one of them level 2: 9 chips); the 2 and the 5 do not.
  const std::vector<std::pair<int32_t, int32_t>> cards = {{0, 8}, {1, 2}, {2, 8}, {3, 5}, {1, 8}};
  std::vector<Poker*> played;
  for (const auto& [suit, value] : cards) {
    played.push_back(&Give(suit, value, suit == 2 ? 2 : 1));
    Tap(*played.back());
  }
  ASSERT_EQ(panel().suit->text, "三兄弟");
  for (Poker* card : played) {
    EXPECT_FALSE(card->Mark->activeSelf()) << "nothing is framed in the hand";
    EXPECT_NE(card->Icon->color, Poker::kDimmed);
  }
  const int chipsBefore = Plays("chip");
  hand().OnClickPlay();

  std::vector<std::string> seenLabels;  // the "+N" texts, in the order they appeared
  std::vector<int> cuesAtLabel;         // the chip cues sounded by then
  std::vector<bool> wasShown(played.size(), false);
  bool checkedMarks = false;
  ASSERT_TRUE(StepUntil([&] {
    if (flow().state == State::Calculate && !checkedMarks) {
      checkedMarks = true;
      for (Poker* card : played) {
        EXPECT_EQ(card->Mark->activeSelf(), card->isEffective) << card->info.value;
        EXPECT_EQ(card->Icon->color == Poker::kDimmed, !card->isEffective) << card->info.value;
      }
    }
    for (size_t i = 0; i < played.size(); ++i) {
      const bool shown = played[i]->chips->gameObject().activeSelf();
      if (shown && !wasShown[i]) {
        seenLabels.push_back(played[i]->chips->text);
        cuesAtLabel.push_back(Plays("chip") - chipsBefore);
      }
      wasShown[i] = shown;
    }
    return flow().state == State::NextTo;
  }));
  EXPECT_TRUE(checkedMarks);
  EXPECT_EQ(seenLabels, (std::vector<std::string>{"+8", "+9", "+8"}));
  EXPECT_EQ(cuesAtLabel, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Plays("chip") - chipsBefore, 3);
  EXPECT_EQ(panel().total_value, (20 + 8 + 9 + 8) * 3);
}

// Money gained and money spent each have their cue, and only they: a sale, a refresh of the shop's
// offer, a purchase, and a change of nothing.
TEST_F(ScoringCuesTest, MoneyGainedAndSpentEachSoundTheirCue) {
  DealShop();
  struct Action {
    const char* what;
    std::function<void()> act;
    const char* cue;  // null: none
  };
  Poker& sold = Give(0, 9, 1, 4);
  const std::vector<Action> steps = {
      {"sale", [&] { hand().SellPoker(sold.handle<Poker>()); }, "money_in"},
      {"refresh", [&] { shop().OnClickShuangxin(); }, "money_out"},
      {"nothing", [&] { panel().ChangeMoney(0); }, nullptr},
      {"purchase", [&] { shop().BuyPoker(shop().shangdianCards.front()); }, "money_out"},
  };
  for (const Action& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(StepUntil([] { return AtRest(); }));
    std::map<std::string, int> expected = Cues();
    const int32_t money = panel().money_value;
    step.act();
    if (step.cue) expected[step.cue] += 1;
    EXPECT_EQ(Cues(), expected);
    EXPECT_EQ(panel().money_value > money, step.cue && std::string(step.cue) == "money_in");
  }
}

// A won level sounds its cue at the judgement (with the new money's), and choosing the card to
// upgrade sounds the upgrade's.
TEST_F(ScoringCuesTest, AWonLevelAndAnUpgradeSoundTheirCues) {
  Poker& card = Give(0, 12);
  Tap(card);
  flow().SwitchState(State::Play);
  Step();
  std::map<std::string, int> expected = Cues();
  hand().OnClickPlay();
  ASSERT_TRUE(StepUntil([&] { return flow().state == State::NextTo; }));
  EXPECT_EQ(Plays("level_won"), expected["level_won"]) << "not before the judgement";
  Step();
  expected["chip"] += 1;
  expected["level_won"] += 1;
  expected["money_in"] += 1;
  EXPECT_EQ(Cues(), expected);

  PaiShengji& upgrade = *flow().paishengjiPanel;
  ASSERT_TRUE(StepUntil([&] { return !upgrade.shengjiCards.empty() && AtRest(); }));
  EXPECT_EQ(Cues(), expected);
  upgrade.shengjiCards.front()->OnClickUpgrande();
  expected["upgrade"] += 1;
  EXPECT_EQ(Cues(), expected);
  EXPECT_EQ(UnexpectedErrors(), 0) << Dump();
}

}  // namespace
