/*
 * Steps a World by hand, frame by frame, and checks which component hooks run, in what order and
 * in which frame. Recorder components push a line for their hooks into the fixture's journal, and
 * a test compares the journal with an exact list, clearing it when only later lines matter. Some
 * tests add small local components that act from inside Start or Update, since a change made in
 * mid-frame follows other rules than one made between frames. Destruction and requested scene
 * loads take effect at the end of a Step, so those tests step before they look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Recorder.h"
#include "platform/core/World.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"

using platform::GameObject;
using platform::World;
using testing::ElementsAre;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class LifecycleTest : public testing::Test {
 protected:
  void SetUp() override { platform::Statics::ResetAll(); }
  // The recorders write here through a pointer, so the journal must outlive the World. It does,
  // because each test makes its World as a local of its own body.
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrderAndFieldsAreSetBeforeAwake) {
  World world;
  world.RegisterScene("S", [&](World& w) {
    auto& r = w.CreateObject("o").AddComponent<Recorder>(&journal);
    r.setBeforeAwake = 7;  // the scene sets fields before anything wakes
  });
  world.LoadSceneNow("S");
  // Both lines come from the load itself, before any Step; Start waits for the first frame.
  EXPECT_THAT(journal, ElementsAre("R.Awake:7", "R.OnEnable"));
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_THAT(journal, ElementsAre("R.Awake:7", "R.OnEnable", "R.Start", "R.Update", "R.Update"));
  journal.clear();
  // The reference dangles after the Step that carries out the Destroy below, so nothing later may
  // use it.
  GameObject& o = *world.roots().front();
  o.SetActive(false);
  world.Step(kDt);
  o.SetActive(true);
  world.Destroy(o);
  // The Step taken while hidden added no Update, and Destroy has added nothing so far: both lines
  // come from the SetActive calls.
  EXPECT_THAT(journal, ElementsAre("R.OnDisable", "R.OnEnable"));
  world.Step(kDt);
  // Start does not run twice; the destroyed object still updates in its last frame.
  EXPECT_THAT(journal, ElementsAre("R.OnDisable", "R.OnEnable", "R.Update", "R.OnDisable", "R.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndComponentsMadeMidFrameStartNextFrame) {
  World world;
  GameObject& hidden = world.CreateObject("hidden");
  // Hidden before the component is added, as an active object would wake it. The journal therefore
  // stays empty until the SetActive(true) at the end.
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(&journal, "H");
  EXPECT_TRUE(journal.empty());

  class Spawner : public platform::Component {
   public:
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;

   protected:
    void Update(float) override {
      // Without this guard the second Step would make another child, whose waking would add lines
      // to the expected list.
      if (spawned) return;
      spawned = true;
      world().CreateObject("child").AddComponent<Recorder>(journal, "C");
    }
  };
  auto& spawner = world.CreateObject("spawner").AddComponent<Spawner>();
  spawner.journal = &journal;
  world.Step(kDt);
  // A child made during Update wakes in that same frame, but its Start and first Update wait for
  // the next Step.
  EXPECT_THAT(journal, ElementsAre("C.Awake:0", "C.OnEnable"));
  world.Step(kDt);
  EXPECT_THAT(journal, ElementsAre("C.Awake:0", "C.OnEnable", "C.Start", "C.Update"));
  hidden.SetActive(true);
  EXPECT_EQ(journal.back(), "H.OnEnable");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameThenHandlesDie) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent);
  auto& rec = child.AddComponent<Recorder>(&journal);
  // Only the parent is destroyed below. The handles watch the child and the child's component, so
  // they show that destruction reaches the whole tree.
  auto childHandle = child.handle();
  auto recHandle = rec.handle<Recorder>();

  // Destroys its own object, twice, and notes whether the child is still there afterwards.
  class SelfDestroyer : public platform::Component {
   public:
    platform::Handle<GameObject> child;
    bool* childAliveAfterDestroy = nullptr;

   protected:
    void Update(float) override {
      world().Destroy(gameObject());
      // The repeated request must change nothing: the count at the end of the test still finds a
      // single OnDestroy.
      world().Destroy(gameObject());
      *childAliveAfterDestroy = child.alive();
    }
  };
  bool childAliveAfterDestroy = false;
  auto& destroyer = parent.AddComponent<SelfDestroyer>();
  destroyer.child = childHandle;
  destroyer.childAliveAfterDestroy = &childAliveAfterDestroy;
  world.Step(kDt);
  EXPECT_TRUE(childAliveAfterDestroy) << "nothing is destroyed before the end of the frame";
  EXPECT_FALSE(childHandle.alive());
  EXPECT_FALSE(recHandle.alive());
  EXPECT_EQ(recHandle.get(), nullptr);
  // A dead handle gives null from get() but throws when it is dereferenced, so label() is never
  // reached.
  EXPECT_THROW(recHandle->label(), platform::MissingReference);
  EXPECT_TRUE(world.roots().empty());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.OnDestroy"), 1);
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  World world;
  class Thrower : public platform::Component {
   protected:
    void Update(float) override { throw std::runtime_error("boom"); }
  };
  // The thrower is created first, so its Update runs before the recorder's. Were the frame cut
  // short by the exception, the journal would not end with R.Update.
  world.CreateObject("a").AddComponent<Thrower>();
  world.CreateObject("b").AddComponent<Recorder>(&journal);
  platform::LogCapture log;
  world.Step(kDt);
  EXPECT_TRUE(log.ContainsText("Thrower.Update: boom"));
  EXPECT_EQ(journal.back(), "R.Update");
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsRebuildsTheRestAndNotifiesAfterWaking) {
  World world;
  int builds = 0;
  world.RegisterScene("S", [&](World& w) {
    ++builds;
    // The build number goes into the label, so K1 and P1 come from the first load and K2 and P2
    // from the second.
    w.CreateObject("keeper").AddComponent<Recorder>(&journal, "K" + std::to_string(builds));
    w.CreateObject("plain").AddComponent<Recorder>(&journal, "P" + std::to_string(builds));
  });
  std::vector<std::string> loads;
  world.sceneLoaded.Subscribe({&loads, nullptr}, [&](const platform::SceneInfo& s, platform::LoadSceneMode) {
    // Notes the newest journal line at the moment of the call. Since "plain" is built last, its
    // OnEnable there proves that the whole scene woke before the notification.
    loads.push_back(s.name + " after " + journal.back());
  });
  world.LoadSceneNow("S");
  world.DontDestroyOnLoad(*world.roots().front());
  auto keeper = world.roots().front()->handle();
  auto plain = world.roots().back()->handle();
  world.LoadScene("S");
  EXPECT_TRUE(plain.alive());  // a requested load waits for the end of the frame
  world.Step(kDt);
  EXPECT_TRUE(keeper.alive());
  EXPECT_FALSE(plain.alive());
  // The survivor does not stand in for the object of the same name in the new scene: K1 stays, and
  // K2 and P2 are added.
  EXPECT_EQ(world.roots().size(), 3u);  // the keeper, and the new scene's two objects
  EXPECT_EQ(world.activeSceneName(), "S");
  EXPECT_THAT(loads, ElementsAre("S after P1.OnEnable", "S after P2.OnEnable"));
}

TEST_F(LifecycleTest, LookupsFindOnlyActiveObjects) {
  World world;
  GameObject& a = world.CreateObject("a");
  // The same tag on the earlier object makes the lookup choose: one that ignored activity could
  // return "a" instead of "b".
  a.SetTag("T");
  GameObject& b = world.CreateObject("b");
  b.SetTag("T");
  b.AddComponent<Recorder>(&journal);
  a.SetActive(false);
  EXPECT_EQ(world.FindWithTag("T"), &b);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), b.GetComponent<Recorder>());
  b.SetActive(false);
  EXPECT_EQ(world.FindWithTag("T"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
}

// A destroyed tree leaves the world's lists whole and in creation order, however its components'
// creation interleaves with the survivors' (here the doomed parent gets its part after a survivor's),
// and whether they had started: hidden ones, doomed or kept, never did.
TEST_F(LifecycleTest, DestroyingATreeDropsExactlyItsComponentsFromTheLookups) {
  World world;
  world.CreateObject("keep1").AddComponent<Recorder>(&journal, "k1");
  GameObject& doomed = world.CreateObject("doomed");
  world.CreateObject("child", &doomed).AddComponent<Recorder>(&journal, "d1");
  world.CreateObject("keep2").AddComponent<Recorder>(&journal, "k2");
  doomed.AddComponent<Recorder>(&journal, "d2");
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(&journal, "k5");
  GameObject& keep3 = world.CreateObject("keep3");
  keep3.AddComponent<Recorder>(&journal, "k3");
  // The front child is "child", so d3 sits two levels below the doomed object and is created after
  // k3, between the survivors' components.
  world.CreateObject("grandchild", doomed.children().front().get()).AddComponent<Recorder>(&journal, "d3");
  GameObject& hiddenChild = world.CreateObject("hiddenChild", &doomed);
  hiddenChild.SetActive(false);
  hiddenChild.AddComponent<Recorder>(&journal, "d4");
  keep3.AddComponent<Recorder>(&journal, "k4");
  world.Destroy(doomed);
  world.Step(kDt);
  std::vector<std::string> left;
  for (const Recorder* r : world.FindObjectsOfType<Recorder>()) left.push_back(r->label());
  // k5 survives too, but its object is hidden and the lookup passes over it; it turns up once
  // shown.
  EXPECT_THAT(left, ElementsAre("k1", "k2", "k3", "k4"));
  journal.clear();
  hidden.SetActive(true);
  world.Step(kDt);
  // k5.Start comes before k1.Update, so starting is a pass of its own ahead of the updates. k5
  // then updates between k2 and k3, the place its creation gave it, not the end of the list where
  // its late activation might put it.
  EXPECT_THAT(journal, ElementsAre("k5.Awake:0", "k5.OnEnable", "k5.Start", "k1.Update", "k2.Update",
                                   "k5.Update", "k3.Update", "k4.Update"));
}

// What an update changes takes effect within the same update phase, for the components after it:
// one hidden there does not update, one shown there does; a component enabled there does too.
TEST_F(LifecycleTest, AnUpdateThatShowsOrHidesLaterComponentsTakesEffectInTheSameFrame) {
  class Actor : public platform::Component {
   public:
    std::function<void()> onUpdate;

   protected:
    void Update(float) override {
      // The function is taken out before it is called, so it acts in one frame only and later
      // updates find nothing to run.
      if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
  };
  World world;
  // Must be created before the others: updates run in creation order, and the changes have to
  // happen while b to e are still to come.
  Actor& actor = world.CreateObject("actor").AddComponent<Actor>();
  GameObject& b = world.CreateObject("b");
  b.AddComponent<Recorder>(&journal, "b");
  GameObject& c = world.CreateObject("c");
  c.AddComponent<Recorder>(&journal, "c");
  GameObject& d = world.CreateObject("d");
  d.AddComponent<Recorder>(&journal, "d");
  Recorder& e = world.CreateObject("e").AddComponent<Recorder>(&journal, "e");
  world.Step(kDt);
  world.Step(kDt);  // all started
  d.SetActive(false);
  // Switches off the component while its object stays active, whereas d is hidden as a whole
  // object; both ways back are tried below.
  e.SetEnabled(false);
  world.Step(kDt);
  journal.clear();
  actor.onUpdate = [&] {
    c.SetActive(false);
    d.SetActive(true);
    e.SetEnabled(true);
  };
  world.Step(kDt);
  // The three hook lines come first because they run inside the actor's own update. Then b, d and
  // e update in turn, and c, hidden just before its turn, is missing.
  EXPECT_THAT(journal,
              ElementsAre("c.OnDisable", "d.OnEnable", "e.OnEnable", "b.Update", "d.Update", "e.Update"));
  journal.clear();
  actor.onUpdate = [&] { b.SetActive(false); };  // b comes after: it misses this frame already
  world.Step(kDt);
  world.Step(kDt);
  // Two frames are recorded here, each with d and e only; c is still hidden from the step before.
  EXPECT_THAT(journal, ElementsAre("b.OnDisable", "d.Update", "e.Update", "d.Update", "e.Update"));
}

// A Start that shows an earlier component, which has not started, lets it start in the next frame,
// though nothing else changes then.
TEST_F(LifecycleTest, AComponentShownByAnotherOnesStartStartsNextFrame) {
  class Revealer : public platform::Component {
   public:
    GameObject* reveal = nullptr;

   protected:
    void Start() override { reveal->SetActive(true); }
  };
  World world;
  // Created before the revealer, so the start pass has already gone by it when the revealer's
  // Start shows it.
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(&journal, "h");
  world.CreateObject("revealer").AddComponent<Revealer>().reveal = &hidden;
  world.Step(kDt);
  // Being shown wakes it at once, yet it gets no Update in this frame although the updates follow
  // the starts: a component does not update before it has started.
  EXPECT_THAT(journal, ElementsAre("h.Awake:0", "h.OnEnable"));
  world.Step(kDt);
  EXPECT_THAT(journal, ElementsAre("h.Awake:0", "h.OnEnable", "h.Start", "h.Update"));
}

}  // namespace

namespace {

// Activity in the hierarchy follows every ancestor, through hiding and moving, and decides who
// updates.
TEST_F(LifecycleTest, ActivityFollowsAncestorsThroughHidingAndMoving) {
  World world;
  GameObject& top = world.CreateObject("top");
  GameObject& middle = world.CreateObject("middle", &top);
  GameObject& leaf = world.CreateObject("leaf", &middle);
  leaf.AddComponent<Recorder>(&journal, "L");
  GameObject& shelf = world.CreateObject("shelf");
  shelf.SetActive(false);
  // Gets L's waking and Start out of the way, so the lists below hold only what hiding and moving
  // cause.
  world.Step(kDt);
  journal.clear();

  top.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  // The leaf is already inactive through "top", so this adds no second OnDisable, and showing
  // "top" next adds no OnEnable while "middle" stays hidden.
  middle.SetActive(false);
  top.SetActive(true);
  EXPECT_FALSE(leaf.activeInHierarchy()) << "its parent is still hidden";
  middle.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  world.Step(kDt);
  EXPECT_THAT(journal, ElementsAre("L.OnDisable", "L.OnEnable", "L.Update"));

  journal.clear();
  // Moving under an inactive parent disables the leaf just as hiding would, with no SetActive call
  // on its branch.
  middle.SetParent(&shelf);  // under a hidden object
  EXPECT_FALSE(leaf.activeInHierarchy());
  GameObject& late = world.CreateObject("late", &leaf);
  EXPECT_FALSE(late.activeInHierarchy()) << "made under a hidden branch";
  world.Step(kDt);
  shelf.SetActive(true);
  EXPECT_TRUE(late.activeInHierarchy());
  world.Step(kDt);
  // The Step under the hidden shelf left no Update; showing the shelf enabled the leaf again, two
  // levels further down.
  EXPECT_THAT(journal, ElementsAre("L.OnDisable", "L.OnEnable", "L.Update"));
}

}  // namespace
