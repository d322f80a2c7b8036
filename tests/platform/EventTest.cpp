#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/util/Statics.h"

using testing::ElementsAre;

namespace {

struct Listener : platform::Component {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  void OnPoint(int p) { calls->push_back(name + ":" + std::to_string(p)); }
  void OnOther(int p) { calls->push_back(name + "-other:" + std::to_string(p)); }
};

class EventTest : public testing::Test {
 protected:
  void SetUp() override { platform::Statics::ResetAll(); }
  Listener& Make(const std::string& name) {
    auto& l = world.CreateObject(name).AddComponent<Listener>();
    l.calls = &calls;
    l.name = name;
    return l;
  }
  platform::World world;
  platform::Event<int> event;
  std::vector<std::string> calls;
};

TEST_F(EventTest, HandlersAreKeyedByObjectAndOperationAndCalledInSubscriptionOrder) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  event.Subscribe<&Listener::OnPoint>(b);
  event.Subscribe<&Listener::OnPoint>(a);
  event.Subscribe<&Listener::OnPoint>(a);  // twice: called twice
  event.Subscribe<&Listener::OnOther>(a);
  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("b:1", "a:1", "a:1", "a-other:1"));
  calls.clear();
  event.Unsubscribe<&Listener::OnPoint>(a);  // removes one of the two
  event.Unsubscribe<&Listener::OnOther>(b);  // not subscribed: no effect
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("b:2", "a:2", "a-other:2"));
}

TEST_F(EventTest, HandlersMayChangeTheListOrDestroyObjectsWhileItRuns) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  bool once = true;
  event.Subscribe({&calls, nullptr}, [&](int p) {
    calls.push_back("first:" + std::to_string(p));
    if (!std::exchange(once, false)) return;
    event.Unsubscribe<&Listener::OnPoint>(b);  // already in this raise's list: still called now
    event.Subscribe<&Listener::OnOther>(a);    // joins from the next raise on
    world.Destroy(a.gameObject());             // takes effect at the end of the frame
  });
  event.Subscribe<&Listener::OnPoint>(b);
  event.Subscribe<&Listener::OnPoint>(a);
  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("first:1", "b:1", "a:1"));
  calls.clear();
  world.Step(0.1f);  // a is gone now
  event.Invoke(2);
  EXPECT_EQ(calls.front(), "first:2");
  EXPECT_EQ(calls.size(), 1u) << "a destroyed component's handlers are never called";
}

}  // namespace

namespace {

// Removals made inside a raise only take effect for raises that begin after them, however deep
// the raises nest, and an emptied event stays empty once the raise is over.
TEST_F(EventTest, RemovalsDuringARaiseReachOnlyTheRaisesThatBeginLater) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  int depth = 0;
  event.Subscribe({&calls, nullptr}, [&](int p) {
    calls.push_back("first:" + std::to_string(p));
    if (depth++ > 0) return;
    event.Unsubscribe<&Listener::OnPoint>(b);
    event.Invoke(p + 10);  // nested: b is already gone for it
    event.Clear();         // the outer raise still runs its list
  });
  event.Subscribe<&Listener::OnPoint>(b);
  event.Subscribe<&Listener::OnPoint>(a);
  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("first:1", "first:11", "a:11", "b:1", "a:1"));
  EXPECT_TRUE(event.empty());
  EXPECT_EQ(event.Count({&calls, nullptr}), 0);
  calls.clear();
  event.Subscribe<&Listener::OnOther>(a);
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("a-other:2"));
}

}  // namespace
