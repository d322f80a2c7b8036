/*
 * Checks when coroutines owned by a component resume, and what ends them. Host supplies the
 * scripted routines, which note the world's frame number at each step; the tests start them with
 * StartCoroutine, advance time with World::Step and compare the notes. Frame numbers start at 0
 * and the first Step is frame 1, so a note such as "tick@1" tells exactly which step resumed the
 * routine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"

using platform::World;
using testing::ElementsAre;

namespace {

// Runs scripted routines and notes when each step happened, by frame.
class Host : public platform::Component {
 public:
  std::vector<std::string> notes;

  platform::Routine Timed(float seconds) {
    notes.push_back("begin@" + std::to_string(world().frame()));
    co_await platform::WaitForSeconds{seconds};
    notes.push_back("end@" + std::to_string(world().frame()));
  }
  platform::Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      co_await platform::NextFrame{};
      notes.push_back("tick@" + std::to_string(world().frame()));
    }
  }
  platform::Routine Throws() {
    // Waiting first makes the exception arise inside a later Step, not inside StartCoroutine.
    co_await platform::NextFrame{};
    throw std::runtime_error("lost element");
  }
};

class RoutineTest : public testing::Test {
 protected:
  void SetUp() override { platform::Statics::ResetAll(); }
  World world;
  Host& host = world.CreateObject("host").AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsResumeAfterTheirSimulatedTimeAndNeverInTheSameFrame) {
  struct Case {
    float wait;
    float dt;
    int endFrame;
  };
  // A wait ends in the first frame whose summed time reaches it: 1.0 at 0.3 a step needs four, as
  // three give only 0.9. Even a zero wait takes one frame, and 0.8 at 1/60 must end at 48 despite
  // rounding.
  for (const Case& c : {Case{0.5f, 0.25f, 2}, Case{0.004f, 1 / 60.0f, 1}, Case{0.0f, 0.25f, 1},
                        Case{0.8f, 1 / 60.0f, 48}, Case{1.0f, 0.3f, 4}}) {
    World w;
    Host& h = w.CreateObject("h").AddComponent<Host>();
    h.StartCoroutine(h.Timed(c.wait));
    ASSERT_THAT(h.notes, ElementsAre("begin@0")) << "a started routine runs at once to its first wait";
    // The limit of 100 steps keeps a routine that never resumes from hanging the test.
    for (int i = 0; i < 100 && h.notes.size() < 2; ++i) w.Step(c.dt);
    EXPECT_THAT(h.notes, ElementsAre("begin@0", "end@" + std::to_string(c.endFrame)))
        << "wait " << c.wait << " at dt " << c.dt;
  }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  host.StartCoroutine(host.Frames());
  // Two steps more than the routine has ticks, to show that it does not resume again.
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_THAT(host.notes, ElementsAre("tick@1", "tick@2", "tick@3"));
  EXPECT_EQ(world.runningRoutines(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutinesForGood) {
  host.StartCoroutine(host.Frames());
  world.Step(0.1f);
  host.gameObject().SetActive(false);
  // No step runs between hiding and showing, so the stop must happen at deactivation itself.
  host.gameObject().SetActive(true);
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_THAT(host.notes, ElementsAre("tick@1"));
  // A routine started after the owner lost its first ones is stopped the same way.
  host.StartCoroutine(host.Frames());
  // Six frames have passed, so this step is frame 7.
  world.Step(0.1f);
  host.gameObject().SetActive(false);
  host.gameObject().SetActive(true);
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_THAT(host.notes, ElementsAre("tick@1", "tick@7"));

  Host& other = world.CreateObject("other").AddComponent<Host>();
  other.StartCoroutine(other.Timed(0.2f));
  // The 0.2 wait needs two steps of 0.1, so it is still pending when its owner dies at the end of
  // the first.
  world.Destroy(other.gameObject());
  for (int i = 0; i < 5; ++i) world.Step(0.1f);  // must not touch the destroyed host
  EXPECT_EQ(world.runningRoutines(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsItsRoutines) {
  host.StartCoroutine(host.Frames());
  host.SetEnabled(false);
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_EQ(host.notes.size(), 3u);
}

TEST_F(RoutineTest, AnInactiveOwnerCannotStartARoutine) {
  platform::LogCapture log;
  host.gameObject().SetActive(false);
  host.StartCoroutine(host.Timed(0.1f));
  // Not even "begin" is noted: calling Timed only creates the routine, and its body runs once
  // StartCoroutine accepts it.
  EXPECT_TRUE(host.notes.empty());
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
  platform::LogCapture log;
  host.StartCoroutine(host.Throws());
  world.Step(0.1f);
  EXPECT_TRUE(log.ContainsText("lost element"));
  EXPECT_EQ(world.runningRoutines(), 0u);
}

}  // namespace
