/*
 * Drives the flow state machine through a scene of doubles that write each operation to a shared
 * journal as component, operation and the state recorded at that moment. A test records a state
 * with SwitchState, steps the world, then compares the journal and the state left behind. The part
 * after the @ is what proves ordering: it shows whether the flow had already parked in Waiting
 * when the component was called. The later tests cover scene reloads, lost references and the
 * static events. The journal and the statics outlive a single test, so SetUp has to empty them.
 */
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FlowDoubles.h"
#include "GameFixture.h"
#include "cards/DataManager.h"
#include "flow/EventHandler.h"

namespace {

using flow_doubles::Journal;
using Calls = std::vector<std::string>;

class FlowTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Journal().clear();
    // The builder captures the fixture and not a copy of omit, so a test can change omit after
    // SetUp and have the next load of the scene leave those tags out.
    world->RegisterScene("Flow", [this](platform::World& w) { flow_doubles::BuildFlowScene(w, omit); });
    world->LoadSceneNow("Flow");
    Step();  // the singletons take their slots
    // The load and the first frame may have written entries of their own; a test must start from
    // an empty journal.
    Journal().clear();
    log->Clear();  // a fresh data folder's start logs "文件不存在!"; the tests count the steps' errors
  }

  // Dereferences the instance, so it may be used only while a FlowManager is alive. Tests that
  // destroy it ask Instance() directly.
  FlowManager& Flow() { return *FlowManager::Instance(); }
  // The calls made during the next frame.
  Calls StepCalls() {
    // Clearing first keeps entries from earlier frames out of the result. The journal is returned
    // as a copy, so a later clear does not change what a caller holds.
    Journal().clear();
    Step();
    return Journal();
  }

  // Tags the scene builder leaves out; empty builds the full scene.
  std::set<std::string> omit;
};

struct StepCase {
  const char* name;
  State from;
  Calls calls;  // the components' operations the one frame runs, in order
  State after;
  // Cards left in the draw pile, which matters to Paishengji: with 5 left it deals straight away,
  // with 4 it first takes back the discard pile and shuffles.
  int32_t stackCount = 52;
  // When true, Deal skips ShowButton but still moves on to Play.
  bool showingButton = false;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of StepCase.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class FlowStepTest : public FlowTest, public testing::WithParamInterface<StepCase> {};

TEST_P(FlowStepTest, RunsTheRecordedStateOnce) {
  const StepCase& c = GetParam();
  Find<flow_doubles::PileDouble>().stackCount = c.stackCount;
  Flow().isShowingButton = c.showingButton;
  // The 42 is a payload that shows up in the settle table's double. It stays there only while no
  // further switch follows, which the check on data below uses to tell idle states from working
  // ones.
  Flow().SwitchState(c.from, 42);
  EXPECT_EQ(StepCalls(), c.calls);
  // Compared by name so that a failure prints the state's name.
  EXPECT_EQ(StateName(Flow().state), StateName(c.after));
  const bool idle = c.from == State::None || c.from == State::Play || c.from == State::Waiting;
  EXPECT_EQ(Find<flow_doubles::SettleDouble>().data.has_value(), idle) << "every step with work parks first";
  // An exception inside a step ends up as an error line and does not reach the test, so a broken
  // step would go unnoticed without this count.
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
}

// The names become test names, so they must be unique and hold only letters, digits and
// underscores. Deal is the one row whose call is made before the state changes, hence @Deal where
// the others show @Waiting.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, FlowStepTest,
    testing::Values(
        StepCase{"None", State::None, {}, State::None}, StepCase{"Play", State::Play, {}, State::Play},
        StepCase{"Waiting", State::Waiting, {}, State::Waiting},
        StepCase{"Shangdian",
                 State::Shangdian,
                 {"Stack.Shuffle@Waiting", "Shangdian.DrawCards@Waiting"},
                 State::Waiting},
        StepCase{"ShowTable", State::ShowTable, {"PokerTable.SwitchTable@Waiting"}, State::Deal},
        StepCase{"Deal", State::Deal, {"PokerTable.ShowButton@Deal"}, State::Play},
        StepCase{"DealWithButtonShown", State::Deal, {}, State::Play, 52, true},
        StepCase{"Calculate", State::Calculate, {"SettleTable.Calculate@Waiting"}, State::Waiting},
        StepCase{"Discard", State::Discard, {"SettleTable.Discard@Waiting"}, State::Waiting},
        StepCase{"NextTo", State::NextTo, {"Jifen.JudgeOver@Waiting"}, State::Waiting},
        StepCase{"PaishengjiWithFiveLeft",
                 State::Paishengji,
                 {"PaiShengji.MovePanel@Waiting", "PaiShengji.Fapai@Waiting"},
                 State::Waiting,
                 5},
        StepCase{"PaishengjiWithFourLeft",
                 State::Paishengji,
                 {"PaiShengji.MovePanel@Waiting", "Qipaidui.DiscardQipaidui@Waiting", "Stack.Shuffle@Waiting",
                  "PaiShengji.Fapai@Waiting"},
                 State::Waiting,
                 4},
        StepCase{"Success",
                 State::Success,
                 {"JiesuanWin.JiesuanToJifen@Waiting", "JiesuanWin.MovePanel@Waiting"},
                 State::Waiting},
        StepCase{"Failed",
                 State::Failed,
                 {"JiesuanLoss.JiesuanToJifen@Waiting", "JiesuanLoss.MovePanel@Waiting"},
                 State::Waiting},
        StepCase{"Buff", State::Buff, {}, State::Waiting}, StepCase{"Mask", State::Mask, {}, State::Waiting},
        StepCase{"Payout", State::Payout, {}, State::Waiting},
        StepCase{"Shop", State::Shop, {}, State::Waiting}),
    [](const testing::TestParamInfo<StepCase>& p) { return p.param.name; });

TEST_F(FlowTest, IdleStatesStayRecordedFrameAfterFrame) {
  for (State s : {State::None, State::Play, State::Waiting}) {
    Flow().SwitchState(s);
    Journal().clear();
    // Thirty frames, since a state that drifts or repeats its work might still look right after
    // one.
    Step(30);
    EXPECT_EQ(Flow().state, s) << StateName(s);
    EXPECT_TRUE(Journal().empty()) << StateName(s);
  }
}

// Frame-by-frame runs: what each frame calls and the state it ends in.
struct Frame {
  Calls calls;
  State after;
};

// ShowTable parks in Waiting first and Deal is recorded during the call. Were the parking done
// after the call, it would overwrite Deal and the flow would stop in Waiting.
TEST_F(FlowTest, RequestMadeInsideAStepSurvivesToTheNextFrame) {
  Flow().SwitchState(State::ShowTable);
  const std::vector<Frame> expected = {{{"PokerTable.SwitchTable@Waiting"}, State::Deal},
                                       {{"PokerTable.ShowButton@Deal"}, State::Play},
                                       {{}, State::Play}};
  for (const Frame& f : expected) {
    EXPECT_EQ(StepCalls(), f.calls);
    EXPECT_EQ(StateName(Flow().state), StateName(f.after));
  }
}

TEST_F(FlowTest, LaterOfTwoRequestsBeforeAFrameWins) {
  // As at the end of the move to the discard pile: the move asks for Deal, then the display for NextTo.
  Flow().SwitchState(State::Deal);
  // There is one slot for the recorded state, not a queue, so this replaces Deal.
  Flow().SwitchState(State::NextTo);
  EXPECT_EQ(StepCalls(), (Calls{"Jifen.JudgeOver@Waiting"}));
  EXPECT_EQ(StepCalls(), Calls{}) << "the overwritten Deal never runs";
}

// The shop's deal runs ahead of the other steps, and the state it records is handled in the same
// frame. With ShowTable the frame therefore goes on to SwitchTable and ends in Deal, whose own
// work waits for the next frame.
TEST_F(FlowTest, ShopDealIsFollowedByTheStepItRecordedInTheSameFrame) {
  struct Case {
    State recordedByDeal;
    Calls calls;
    State after;
  };
  const Case cases[] = {
      {State::ShowTable,
       {"Stack.Shuffle@Waiting", "Shangdian.DrawCards@Waiting", "PokerTable.SwitchTable@Waiting"},
       State::Deal},
      {State::Calculate,
       {"Stack.Shuffle@Waiting", "Shangdian.DrawCards@Waiting", "SettleTable.Calculate@Waiting"},
       State::Waiting},
      // A second deal waits for the next frame's first step.
      {State::Shangdian, {"Stack.Shuffle@Waiting", "Shangdian.DrawCards@Waiting"}, State::Shangdian},
  };
  for (const Case& c : cases) {
    // The state the shop's double records while it deals.
    Find<flow_doubles::ShopDouble>().request = c.recordedByDeal;
    Flow().SwitchState(State::Shangdian);
    EXPECT_EQ(StepCalls(), c.calls) << StateName(c.recordedByDeal);
    EXPECT_EQ(StateName(Flow().state), StateName(c.after));
  }
}

// The state is already Waiting when the missing panel is reached, so the two frames that follow
// find nothing to do. Without parking first, three frames would log three errors.
TEST_F(FlowTest, MissingReferenceStopsTheStepAfterParking) {
  Flow().jifenPanel.reset();
  Flow().SwitchState(State::NextTo);
  Step(3);
  EXPECT_EQ(Flow().state, State::Waiting);
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 1) << "the step fails once, then the flow waits";
  EXPECT_TRUE(log->ContainsText("FlowManager.Update"));
}

// SwitchState stores the state before it touches the played cards area. Called directly, it throws
// to its caller, who must expect the state to have changed all the same.
TEST_F(FlowTest, MissingPlayedCardsAreaFailsAfterRecordingTheState) {
  world->Destroy(Find<flow_doubles::SettleDouble>().gameObject());
  Step();
  EXPECT_THROW(Flow().SwitchState(State::Play), platform::MissingReference);
  EXPECT_EQ(Flow().state, State::Play);
}

// Nine components are found by tag; the tenth check, qipaidui, concerns a reference the scene
// itself sets. Addresses are compared because a handle to the wrong object would also be non-null.
TEST_F(FlowTest, BindsTheNineTaggedComponentsOnLoad) {
  FlowManager& f = Flow();
  EXPECT_EQ(f.menuCanvas.get(), &Find<MenuCanvas>());
  EXPECT_EQ(f.shangdian.get(), &Find<flow_doubles::ShopDouble>());
  EXPECT_EQ(f.cardTable.get(), &Find<flow_doubles::HandDouble>());
  EXPECT_EQ(f.stack.get(), &Find<flow_doubles::PileDouble>());
  EXPECT_EQ(f.settleTable.get(), &Find<flow_doubles::SettleDouble>());
  EXPECT_EQ(f.jifenPanel.get(), &Find<flow_doubles::JifenDouble>());
  EXPECT_EQ(f.paishengjiPanel.get(), &Find<flow_doubles::UpgradeDouble>());
  EXPECT_EQ(f.jiesuan.get(), &Find<flow_doubles::WinDouble>());
  EXPECT_EQ(f.jiesuanLoss.get(), &Find<flow_doubles::LossDouble>());
  EXPECT_EQ(f.qipaidui.get(), &Find<flow_doubles::DiscardDouble>());
}

TEST_F(FlowTest, ReloadKeepsTheFirstMachineAndItsStateAndRebindsUpToAMissingTag) {
  FlowManager& first = Flow();
  // Handles copied before the reload, to tell rebound fields from untouched ones afterwards.
  const auto oldMenu = first.menuCanvas;
  const auto oldJifen = first.jifenPanel;
  const auto oldUpgrade = first.paishengjiPanel;
  const auto oldQipaidui = first.qipaidui;
  first.SwitchState(State::Play);
  const size_t records = DataManager::Instance().PokerInfos.size();

  // The tags are looked up in a fixed order and the binding stops at the first one missing, so the
  // omitted tag splits the fields into rebound and stale.
  omit = {"Jifen"};
  world->LoadScene("Flow");
  Step(2);  // the load at the end of the first frame, the copy's start hook in the second

  EXPECT_EQ(&Flow(), &first);
  EXPECT_EQ(world->FindObjectsOfType<FlowManager>().size(), 1u) << "the reloaded copy destroyed itself";
  EXPECT_EQ(first.state, State::Play);
  // Loading appends to the records and does not replace them, so a second load doubles the count.
  EXPECT_EQ(DataManager::Instance().PokerInfos.size(), 2 * records)
      << "the copy's creation step loaded again";
  EXPECT_TRUE(log->ContainsText("找不到标签为 Jifen 的对象"));
  // Bound before the missing tag: the new scene's components.
  EXPECT_FALSE(first.menuCanvas == oldMenu);
  EXPECT_EQ(first.menuCanvas.get(), &Find<MenuCanvas>());
  EXPECT_EQ(first.settleTable.get(), &Find<flow_doubles::SettleDouble>());
  // From the missing tag on: the old values, now dead.
  EXPECT_TRUE(first.jifenPanel == oldJifen);
  EXPECT_TRUE(first.paishengjiPanel == oldUpgrade);
  EXPECT_FALSE(first.paishengjiPanel.alive());
  // The scene-set discard pile died with its scene; the new scene's pile takes its place.
  EXPECT_FALSE(first.qipaidui == oldQipaidui);
  EXPECT_EQ(first.qipaidui.get(), &Find<flow_doubles::DiscardDouble>());
}

// No frame runs between adding the second component and asking for it, so Instance has to find it
// without waiting for a step.
TEST_F(FlowTest, InstanceIsRefilledByLookupWhenItsComponentIsGone) {
  world->Destroy(Flow().gameObject());
  Step();
  EXPECT_FALSE(FlowManager::Instance());
  auto& second = world->CreateObject("Second").AddComponent<FlowManager>();
  EXPECT_EQ(FlowManager::Instance().get(), &second);
  EXPECT_EQ(second.state, State::None);
}

TEST_F(FlowTest, GlobalEventsCallInSubscriptionOrderAndAStaticsResetClearsThem) {
  struct Listener {
    std::vector<int>* calls;
    int id;
    // Packs listener and argument into one number: listener 1 with point 7 gives 1007. OnOver
    // writes the negative id, so the two events cannot be confused.
    void OnPoint(int32_t point) { calls->push_back(id * 1000 + point); }
    void OnOver() { calls->push_back(-id); }
  };
  std::vector<int> calls;
  Listener a{&calls, 1};
  Listener b{&calls, 2};
  EventHandler::GetPointEvent.Subscribe<&Listener::OnPoint>(a);
  EventHandler::GetPointEvent.Subscribe<&Listener::OnPoint>(b);
  // A repeated subscription is kept, so this listener is called twice, the second time after b.
  EventHandler::GetPointEvent.Subscribe<&Listener::OnPoint>(a);
  EventHandler::GameOverEvent.Subscribe<&Listener::OnOver>(b);
  EventHandler::CallGetPointEvent(7);
  EventHandler::CallGameOverEvent();
  EXPECT_EQ(calls, (std::vector<int>{1007, 2007, 1007, -2}));

  platform::Statics::ResetAll();
  calls.clear();
  EventHandler::CallGetPointEvent(7);
  EventHandler::CallGameOverEvent();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
