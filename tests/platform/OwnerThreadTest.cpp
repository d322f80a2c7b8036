#include <gtest/gtest.h>

#include <thread>

#include "platform/core/World.h"
#include "platform/util/Statics.h"

namespace {

// A debug build stops the process, saying why, as soon as another thread reaches into the world:
// a frame, an object made or destroyed, a scene load. The owner thread goes on unhindered.
TEST(OwnerThreadDeathTest, AWorldUsedFromAnotherThreadStopsTheProcessLoudly) {
#ifdef NDEBUG
  GTEST_SKIP() << "the check is made in debug builds only";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::Statics::ResetAll();
  platform::World world;
  platform::GameObject& object = world.CreateObject("kept");
  world.Step(0.1f);
  const auto elsewhere = [&world](auto use) { std::thread([&] { use(world); }).join(); };
  EXPECT_DEATH(elsewhere([](platform::World& w) { w.Step(0.1f); }), "thread other than its owner");
  EXPECT_DEATH(elsewhere([](platform::World& w) { w.CreateObject("stray"); }), "thread other than its owner");
  EXPECT_DEATH(elsewhere([&object](platform::World& w) { w.Destroy(object); }),
               "thread other than its owner");
  EXPECT_DEATH(elsewhere([](platform::World& w) { w.LoadScene("Main"); }), "thread other than its owner");
  world.Destroy(object);
  world.Step(0.1f);
  EXPECT_EQ(world.roots().size(), 0u) << "the owner still uses it";
  platform::Statics::ResetAll();
#endif
}

}  // namespace
