#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/cards/CardTable.h"
#include "presentation/AtRest.h"
#include "presentation/ControlLock.h"

namespace cards_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class ToolsTest : public CardTableTest {
 protected:
  void SetUp() override {
    CardTableTest::SetUp();
    probe = &world->CreateObject("Probe").AddComponent<EventProbe>();
    probe->origin = world->frame();
  }

  platform::Handle<platform::RectTransform> Element(platform::Vec2 at) {
    platform::GameObject& object = world->CreateObject("Element", canvas);
    object.rect().anchoredPosition = at;
    return object.rect().handle<platform::RectTransform>();
  }
  void Subscribe() {
    tools->duringMove.Subscribe<&EventProbe::OnDuring>(*probe);
    tools->afterMove.Subscribe<&EventProbe::OnAfter>(*probe);
  }

  EventProbe* probe = nullptr;
};

// What a lock's test asks: open or shut, as the test sets it.
struct Gate : platform::Component {
  bool open = false;
  bool Open() const { return open; }
};

// The frames (counted from the start) in which an element's position changed.
struct Window {
  int first = -1;
  int last = -1;
  int steps = 0;
  friend bool operator==(const Window&, const Window&) = default;
};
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
  float expected = 0;
  for (int i = 0; i < 10; ++i) expected += 1.0f / 10;
  EXPECT_EQ(element->anchoredPosition.x, expected);
  EXPECT_NE(element->anchoredPosition.x, 1.0f) << "ten float steps of 0.1 do not sum to 1";
}

TEST_F(ToolsTest, ReadsEachElementsPositionWhenItsTurnComes) {
  const auto first = Element({0, 0});
  const auto second = Element({0, 0});
  tools->Move(Tools::Elements{first, second}, {{100, 0}, {0, 100}}, 10, State::None);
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
    targets.resize(c.targets);
    tools->Move(Tools::Elements{first, second}, targets, 10, State::Deal);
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

// A lock's flag is its condition as the frame leaves it: after every update of the frame, that of a
// component made after the lock included, and in the frame the last movement ends. What a refresh
// held of the state of play does not outlast it.
TEST_F(ToolsTest, ControlLocksMirrorTheirConditionAsEachFrameEnds) {
  struct ScriptedGate : platform::Component {
    std::vector<bool> script;  // what each frame's update makes of `open`
    bool open = false;
    bool Open() const { return open; }
    void Update(float) override {
      if (script.empty()) return;
      open = script.front();
      script.erase(script.begin());
    }
  };
  auto& scripted = world->CreateObject("Scripted", canvas).AddComponent<platform::Button>();
  auto& resting = world->CreateObject("Resting", canvas).AddComponent<platform::Button>();
  ControlLock& lock = LockControl(scripted, nullptr);
  LockControl(resting, AtRest);
  ScriptedGate& gate = world->CreateObject("Gate").AddComponent<ScriptedGate>();  // updates after the locks
  lock.LookAt<&ScriptedGate::Open>(gate.handle<ScriptedGate>());
  gate.script = {true, false, true};
  std::vector<bool> seen;
  for (int i = 0; i < 3; ++i) {
    Step();
    seen.push_back(scripted.interactable);
  }
  EXPECT_THAT(seen, ElementsAre(true, false, true));
  world->Destroy(gate.gameObject());  // at the end of the next frame
  Step(3);
  EXPECT_TRUE(scripted.interactable) << "a condition that fails leaves the flag as it was";
  EXPECT_EQ(UnexpectedErrors(), 2) << "one line a frame once it is gone";
  log->Clear();

  ASSERT_TRUE(resting.interactable);
  tools->Move(Element({0, 0}), {1, 1}, 2, State::None);
  int frames = 0;
  while (tools->IsMoving() && frames < 200) {
    Step();
    ++frames;
    if (tools->IsMoving()) {
      EXPECT_FALSE(resting.interactable) << "frame " << frames;
    }
  }
  EXPECT_TRUE(resting.interactable) << "usable in the very frame the movement ends";
  tools->Move(Element({0, 0}), {1, 1}, 2, State::None);
  EXPECT_FALSE(AtRest()) << "worked out anew once the refresh is over";
}

// A lock set on another object's button goes through its handle: it follows the handle to a new
// button, leaves the old one alone, and leaves a destroyed one alone (the sanitizer build sees any
// write to it).
TEST_F(ToolsTest, AControlLockOnAnotherObjectsButtonFollowsItsHandle) {
  auto& first = world->CreateObject("First", canvas).AddComponent<platform::Button>();
  auto& second = world->CreateObject("Second", canvas).AddComponent<platform::Button>();
  auto& lock = world->CreateObject("Lock", canvas).AddComponent<ControlLock>();
  lock.SetButton(first.handle<platform::Button>());
  lock.usable = [] { return false; };
  Step();
  EXPECT_FALSE(first.interactable);
  lock.SetButton(second.handle<platform::Button>());
  first.interactable = true;
  Step();
  EXPECT_FALSE(second.interactable);
  EXPECT_TRUE(first.interactable) << "no longer its button";
  world->Destroy(second.gameObject());
  Step(3);
  EXPECT_EQ(UnexpectedErrors(), 0);
}

// The tween refreshes a started lock on its own button from its own copy of the lock; a change
// made to the lock after it started must reach that copy: a new subject, a new button, and back.
TEST_F(ToolsTest, AStartedLockFollowsChangesToItsSubjectAndButton) {
  auto& own = world->CreateObject("Own", canvas).AddComponent<platform::Button>();
  auto& other = world->CreateObject("Other", canvas).AddComponent<platform::Button>();
  Gate& shut = world->CreateObject("Shut").AddComponent<Gate>();
  Gate& open = world->CreateObject("Open").AddComponent<Gate>();
  open.open = true;
  ControlLock& lock = LockControl<&Gate::Open>(own, shut.handle<Gate>());
  Step();
  EXPECT_FALSE(own.interactable);
  lock.LookAt<&Gate::Open>(open.handle<Gate>());
  Step();
  EXPECT_TRUE(own.interactable) << "the new subject";
  lock.LookAt<&Gate::Open>(shut.handle<Gate>());
  lock.SetButton(other.handle<platform::Button>());
  own.interactable = true;
  Step();
  EXPECT_FALSE(other.interactable) << "the new button";
  EXPECT_TRUE(own.interactable) << "no longer its button";
  lock.SetButton(own.handle<platform::Button>());
  Step();
  EXPECT_FALSE(own.interactable) << "its own button again";
  world->Destroy(other.gameObject());
  Step(3);
  EXPECT_EQ(UnexpectedErrors(), 0);
}

// Locks with the same test of the same subject share one answer per refresh (the hand's buttons):
// each still gets the answer of its own frame, and each reports a subject gone, as if asked alone.
TEST_F(ToolsTest, LocksSharingATestEachMirrorItAndEachReportItsSubjectGone) {
  Gate& gate = world->CreateObject("Gate").AddComponent<Gate>();
  std::vector<platform::Button*> buttons;
  for (const char* name : {"A", "B", "C"}) {
    auto& button = world->CreateObject(name, canvas).AddComponent<platform::Button>();
    LockControl<&Gate::Open>(button, gate.handle<Gate>());
    buttons.push_back(&button);
  }
  for (const bool open : {true, false, true}) {
    gate.open = open;
    Step();
    for (const platform::Button* b : buttons) EXPECT_EQ(b->interactable, open) << b->gameObject().name();
  }
  world->Destroy(gate.gameObject());
  Step(3);
  EXPECT_EQ(UnexpectedErrors(), 6) << "a line a lock a frame once it is gone";
}

}  // namespace
}  // namespace cards_test
