/*
 * Checks when the text cache rasterises and when it forgets, with no font: a function that records
 * each call takes the rasteriser's place. Tests compare the number of calls with the number of
 * lookups.
 */
#include "frontends/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sdlfront::TextCache;
using sdlfront::TextImage;
using sdlfront::TextKeyView;

class TextCacheTest : public ::testing::Test {
 protected:
  // The image has no surface and takes its size from the key, so a result shows which key made it.
  // The text is copied because the key only views it.
  TextCache cache{[this](const TextKeyView& key) {
    calls.push_back(std::string(key.text));
    return TextImage{nullptr, key.pixelSize, key.wrapWidth};
  }};
  std::vector<std::string> calls;
};

TEST_F(TextCacheTest, EachLookIsRasterisedOnce) {
  const std::string score = "最高分：0";
  for (int frame = 0; frame < 3; ++frame) {
    // Another string with the same content must hit too: the key owns its copy.
    EXPECT_EQ(cache.Get({std::string(score), 24, 0, 1}).width, 24);
    cache.EndFrame();
  }
  EXPECT_EQ(calls.size(), 1u);

  // Anything that changes the picture is a new entry.
  cache.Get({score, 25, 0, 1});
  cache.Get({score, 24, 160, 1});
  cache.Get({score, 24, 0, 0});
  cache.Get({"最高分：10", 24, 0, 1});
  // One from the loop, plus four keys that each differ from it in one value.
  EXPECT_EQ(calls.size(), 5u);
  EXPECT_EQ(cache.size(), 5u);
  EXPECT_EQ(cache.rasterised(), 5u);
}

TEST_F(TextCacheTest, TextsNoLongerDrawnAreFreedAndKeptOnesStay) {
  cache.Get({"old score", 24, 0, 1});
  // Runs 60 frames past the limit, so freeing need not fall on an exact frame.
  for (uint64_t f = 0; f < TextCache::kKeepFrames + 60; ++f) {
    cache.Get({"label", 24, 0, 1});
    cache.EndFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
  cache.Get({"label", 24, 0, 1});
  EXPECT_EQ(calls.size(), 2u) << "the label drawn every frame was never rasterised again";
  cache.Get({"old score", 24, 0, 1});
  EXPECT_EQ(calls.size(), 3u) << "a freed text is rasterised again when it comes back";
}

}  // namespace
