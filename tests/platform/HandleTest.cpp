#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/util/Statics.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Handles are copied, moved and reassigned all over the game; every copy of one dies with its
// target, whether it was taken before the target was first watched or long after, and a handle
// that outlives its target stays safely dead (the sanitizer build also checks nothing leaks).
TEST(HandleTest, EveryCopyDiesWithItsTargetAndOutlivesItSafely) {
  platform::Statics::ResetAll();
  platform::World world;
  platform::GameObject& doomed = world.CreateObject("doomed");
  platform::GameObject& kept = world.CreateObject("kept");
  platform::Handle<platform::GameObject> first = doomed.handle();
  std::vector<platform::Handle<platform::GameObject>> copies(3, first);
  platform::Handle<platform::GameObject> moved = std::move(copies.back());
  copies.pop_back();
  platform::Handle<platform::GameObject> reassigned = kept.handle();
  reassigned = first;
  platform::Handle<platform::GameObject> toKept = kept.handle();
  { platform::Handle<platform::GameObject> dropped = doomed.handle(); }  // gone before the end
  EXPECT_TRUE(first == moved && first == reassigned && !(first == toKept));
  world.Destroy(doomed);
  world.Step(kDt);
  for (const auto* h : {&first, &copies[0], &copies[1], &moved, &reassigned}) {
    EXPECT_FALSE(h->alive());
    EXPECT_EQ(h->get(), nullptr);
    EXPECT_THROW(**h, platform::MissingReference);
  }
  EXPECT_TRUE(toKept.alive());
  EXPECT_EQ(toKept.get(), &kept);
  toKept = first;  // a live handle made dead by assignment
  EXPECT_FALSE(toKept.alive());
  EXPECT_TRUE(kept.handle().alive()) << "the kept object is watched afresh";
}

}  // namespace
