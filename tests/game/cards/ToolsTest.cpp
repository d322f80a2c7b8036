/*
 * Checks the timing and the rules of Tools::Move frame by frame: elements travel one after
 * another, then a closing wait runs before completion. The tests start movements with Move,
 * advance the world with Step, and compare positions, the flow's state and the probe's notes with
 * exact frames. The expected numbers share one sum: an element takes as many frames as its step
 * count and the wait adds 48, so one element at ten steps completes at 58. A completed movement
 * empties duringMove and afterMove, so handlers have to be subscribed again for the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/cards/CardTable.h"

namespace cards_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class ToolsTest : public CardTableTest {
 protected:
  void SetUp() override {
    CardTableTest::SetUp();
    probe = &world->CreateObject("Probe").AddComponent<EventProbe>();
    // The frames in the notes count from this origin; a test that starts its movement later sets
    // it again, so that its expected numbers count from its own Move.
    probe->origin = world->frame();
  }

  platform::Handle<platform::RectTransform> Element(platform::Vec2 at) {
    platform::GameObject& object = world->CreateObject("Element", canvas);
    object.rect().anchoredPosition = at;
    return object.rect().handle<platform::RectTransform>();
  }
  // A completed movement drops these subscriptions but a failed one keeps them, so call this once
  // before each movement that is expected to report, not again after a failure.
  void Subscribe() {
    tools->duringMove.Subscribe<&EventProbe::OnDuring>(*probe);
    tools->afterMove.Subscribe<&EventProbe::OnAfter>(*probe);
  }

  EventProbe* probe = nullptr;
};

// The frames (counted from the start) in which an element's position changed.
struct Window {
  // Stays -1 for an element never seen to move, so a default Window is what an element already at
  // its target must produce.
  int first = -1;
  int last = -1;
  // Counts the frames with a change, so it equals last - first + 1 only if the element never
  // paused on the way: 10..19 needs 10.
  int steps = 0;
  friend bool operator==(const Window&, const Window&) = default;
};
// GoogleTest finds this by argument-dependent lookup, so a mismatch prints as {10..19 x10}.
void PrintTo(const Window& w, std::ostream* os) {
  *os << "{" << w.first << ".." << w.last << " x" << w.steps << "}";
}

TEST_F(ToolsTest, MovesOneElementAfterAnotherOneStepPerFrame) {
  struct Case {
    const char* name;
    std::vector<platform::Vec2> from, to;
    int times;
    std::vector<Window> windows;
    std::vector<std::string> notes;
  };
  // Three elements at ten steps: the first moves in frames 0 to 9 and is reported at 10, the same
  // frame in which the second takes its first step. The third is reported at 30, and 30 + 48 gives
  // the completion at 78.
  const std::vector<Case> cases = {
      {"one element", {{0, 0}}, {{100, -50}}, 10, {{0, 9, 10}}, {"during 0@10", "after@58"}},
      {"three elements",
       {{0, 0}, {0, 0}, {5, 5}},
       {{100, 0}, {0, 100}, {-50, 20}},
       10,
       {{0, 9, 10}, {10, 19, 10}, {20, 29, 10}},
       {"during 0@10", "during 1@20", "during 2@30", "after@78"}},
      {"an element already at its target still takes its steps",
       {{7, 7}, {0, 0}},
       {{7, 7}, {10, 0}},
       10,
       {{}, {10, 19, 10}},
       {"during 0@10", "during 1@20", "after@68"}},
      {"five steps", {{0, 0}}, {{-30, 30}}, 5, {{0, 4, 5}}, {"during 0@5", "after@53"}},
      {"no elements", {}, {}, 10, {}, {"after@48"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    probe->notes.clear();
    Tools::Elements elements;
    for (platform::Vec2 p : c.from) elements.push_back(Element(p));
    Subscribe();
    probe->origin = world->frame();
    std::vector<platform::Vec2> last = c.from;
    std::vector<Window> windows(c.from.size());
    // Compares with the position seen last, not with the start, so each frame with a change counts
    // once; the first such frame is kept and the last one is overwritten.
    auto watch = [&](int frame) {
      for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i]->anchoredPosition == last[i]) continue;
        last[i] = elements[i]->anchoredPosition;
        if (windows[i].first < 0) windows[i].first = frame;
        windows[i].last = frame;
        windows[i].steps += 1;
      }
    };
    tools->Move(elements, c.to, c.times, State::None);
    // Read before any Step: the first step is taken inside Move itself, which is why the windows
    // start at 0 and not 1.
    watch(0);
    for (int frame = 1; frame <= 100; ++frame) {
      Step();
      watch(frame);
    }
    EXPECT_THAT(windows, ElementsAreArray(c.windows));
    EXPECT_THAT(probe->notes, ElementsAreArray(c.notes));
    for (size_t i = 0; i < elements.size(); ++i) {
      EXPECT_NEAR(elements[i]->anchoredPosition.x, c.to[i].x, 1e-3);
      EXPECT_NEAR(elements[i]->anchoredPosition.y, c.to[i].y, 1e-3);
    }
    EXPECT_EQ(flow->state, State::None) << "a movement with None requests nothing";
    EXPECT_TRUE(tools->duringMove.empty());
    EXPECT_TRUE(tools->afterMove.empty());
  }
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
}

TEST_F(ToolsTest, LeavesAnElementWhereItsStepsTookItWithoutSnapping) {
  const auto element = Element({0, 0});
  tools->Move(element, {1, 0}, 10, State::None);
  Step(70);
  // Repeats the movement's own float additions, because only the same rounding gives an exactly
  // equal sum; a snap to the target at the end would give 1 and fail both checks.
  float expected = 0;
  for (int i = 0; i < 10; ++i) expected += 1.0f / 10;
  EXPECT_EQ(element->anchoredPosition.x, expected);
  EXPECT_NE(element->anchoredPosition.x, 1.0f) << "ten float steps of 0.1 do not sum to 1";
}

TEST_F(ToolsTest, ReadsEachElementsPositionWhenItsTurnComes) {
  const auto first = Element({0, 0});
  const auto second = Element({0, 0});
  tools->Move(Tools::Elements{first, second}, {{100, 0}, {0, 100}}, 10, State::None);
  // The first element still has steps left here, so the second has not started. Had its path been
  // fixed at Move, as 0 to 100 in y, it would end near (500, -100) instead of its target.
  Step(5);
  second->anchoredPosition = {500, -200};  // moved by someone else while the first travels
  Step(60);
  EXPECT_NEAR(second->anchoredPosition.x, 0, 1e-3);
  EXPECT_NEAR(second->anchoredPosition.y, 100, 1e-3);
}

TEST_F(ToolsTest, RequestsItsStateBeforeTheCompletionHandlersRun) {
  struct Case {
    State state;
    bool handlerRequestsNextTo;
    const char* seenByHandler;
    State after;
  };
  for (const Case& c :
       {Case{State::Deal, false, "Deal", State::Deal}, Case{State::Deal, true, "Deal", State::NextTo},
        Case{State::None, false, "None", State::None}}) {
    // Clears the request left by the previous case; otherwise the None case would find NextTo here
    // and could not show that the movement requested nothing.
    flow->state = State::None;
    tools->afterMove.Subscribe<&EventProbe::OnAfter>(*probe);
    if (c.handlerRequestsNextTo) tools->afterMove.Subscribe<&EventProbe::OnAfterRequestNextTo>(*probe);
    tools->Move(Element({0, 0}), {10, 10}, 10, c.state);
    // The movement ends in the routine phase of frame 58; nothing of the flow runs after it that frame.
    Step(58);
    EXPECT_EQ(probe->stateAtAfter, c.seenByHandler);
    EXPECT_EQ(StateName(flow->state), StateName(c.after));
  }
}

TEST_F(ToolsTest, AHandlerSubscribedWhileNothingMovesFiresAtTheNextMovementToFinish) {
  tools->afterMove.Subscribe<&EventProbe::OnAfter>(*probe);
  Step(100);
  EXPECT_TRUE(probe->notes.empty());
  // Someone else's movements: the first to finish, not the first started, calls the handler and
  // empties the event, so the longer one finishes at 178 with nobody to call.
  tools->Move(Tools::Elements{Element({0, 0}), Element({0, 0}), Element({0, 0})}, {{1, 0}, {2, 0}, {3, 0}},
              10, State::None);
  // The second movement starts at 120 and has no elements, so it completes at 120 + 48 = 168. The
  // first started at 100 and needs 30 + 48 frames, up to 178.
  Step(20);
  tools->Move(Tools::Elements{}, {}, 10, State::None);
  Step(100);
  EXPECT_THAT(probe->notes, ElementsAre("after@168"));
}

TEST_F(ToolsTest, AFailingMovementLogsAndLeavesTheHandlersForTheNextOne) {
  struct Case {
    const char* name;
    bool destroySecond;
    size_t targets;
    const char* logged;
  };
  for (const Case& c : {Case{"a destroyed element", true, 2, "使用了已销毁的对象"},
                        Case{"a short target array", false, 1, "Tools"}}) {
    SCOPED_TRACE(c.name);
    log->Clear();
    probe->notes.clear();
    probe->origin = world->frame();
    Subscribe();
    flow->state = State::None;
    const auto first = Element({0, 0});
    const auto second = Element({0, 0});
    std::vector<platform::Vec2> targets = {{10, 0}, {20, 0}};
    // With one target left for two elements, the first can still travel and the failure comes only
    // at the second one's turn.
    targets.resize(c.targets);
    tools->Move(Tools::Elements{first, second}, targets, 10, State::Deal);
    // Three frames in, the first element is still travelling. Destroying the second now does not
    // stop it, so "during 0@10" is noted before the error.
    Step(3);
    if (c.destroySecond) world->Destroy(second->gameObject());
    Step(100);
    EXPECT_EQ(log->Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log->ContainsText(c.logged));
    EXPECT_THAT(probe->notes, ElementsAre("during 0@10")) << "no completion";
    EXPECT_EQ(flow->state, State::None) << "no state request";
    EXPECT_EQ(tools->duringMove.size(), 1u);
    EXPECT_EQ(tools->afterMove.size(), 1u);

    probe->origin = world->frame();
    // The handlers left by the failure are used here without a new Subscribe: one step reports at
    // 1 and completes at 1 + 48 = 49. The notes were not cleared, so the failed movement's entry
    // still comes first.
    tools->Move(Element({0, 0}), {1, 1}, 1, State::None);
    Step(60);
    EXPECT_THAT(probe->notes, ElementsAre("during 0@10", "during 0@1", "after@49"));
    EXPECT_TRUE(tools->afterMove.empty());
    EXPECT_FALSE(tools->IsMoving(*first)) << "a failed movement lets go of its elements";
  }
}

// A movement holds each of its elements from its start to its end, closing wait included, and has
// let go of them when its `finished` handlers run, which the completion leaves in place.
TEST_F(ToolsTest, HoldsItsElementsUntilItEndsAndThenRaisesFinished) {
  struct Listener : platform::Component {
    Tools* tools = nullptr;
    platform::RectTransform* element = nullptr;
    std::vector<bool> heldAtFinish;
    // Asks about any movement as well as about its own element, so the check also holds for the
    // second movement, which moves a different element.
    void OnFinished() { heldAtFinish.push_back(tools->IsMoving(*element) || tools->IsMoving()); }
  };
  const auto moved = Element({0, 0});
  const auto other = Element({0, 0});
  auto& listener = world->CreateObject("Listener").AddComponent<Listener>();
  listener.tools = tools;
  listener.element = &*moved;
  tools->finished.Subscribe<&Listener::OnFinished>(listener);

  tools->Move(Tools::Elements{moved}, {{10, 0}}, 10, State::None);
  EXPECT_TRUE(tools->IsMoving(*moved));
  EXPECT_FALSE(tools->IsMoving(*other));
  // One frame short of the completion at 58; the element stopped moving long before, yet it must
  // still count as held.
  Step(57);
  EXPECT_TRUE(tools->IsMoving(*moved)) << "still in its closing wait";
  EXPECT_TRUE(listener.heldAtFinish.empty());
  Step();
  EXPECT_FALSE(tools->IsMoving(*moved));
  EXPECT_THAT(listener.heldAtFinish, ElementsAre(false));

  tools->Move(Tools::Elements{other}, {{10, 0}}, 1, State::None);
  Step(60);
  EXPECT_THAT(listener.heldAtFinish, ElementsAre(false, false)) << "kept for every movement";
}

}  // namespace
}  // namespace cards_test
