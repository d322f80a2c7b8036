#include "frontends/sdl/FontLocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/util/Files.h"

namespace {

namespace fs = std::filesystem;

TEST(FontLocator, FindsAnInstalledFontThatCoversTheGamesChineseAndRefusesOneThatCannot) {
  const auto font = sdlfront::FindFont(sdlfront::GameCharacters());
  ASSERT_TRUE(font) << "no installed font covers the game's texts (fonts-wqy-microhei)";
  EXPECT_TRUE(fs::is_regular_file(font->path)) << font->path;
  EXPECT_GE(font->index, 0);
  // A private-use character no font carries: fontconfig still matches some font, coverage says no.
  auto required = sdlfront::GameCharacters();
  required.push_back(0x10FFFD);
  EXPECT_FALSE(sdlfront::FindFont(required));
}

class FontCache : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("siji_fontcache_" + std::to_string(getpid()));
    fs::create_directories(folder);
    cache = folder / "font-cache.txt";
  }
  void TearDown() override { fs::remove_all(folder); }

  // The cache as an earlier start wrote it, with its font file named as `file`.
  void PointCacheAt(const fs::path& file) {
    std::string text = *platform::Files::ReadAllText(cache);
    const auto at = text.find("\nfile ") + 6;
    text.replace(at, text.find('\n', at) - at, file.string());
    std::ofstream(cache, std::ios::binary) << text;
  }

  fs::path folder, cache;
};

TEST_F(FontCache, AFontFoundOnceIsReadBackWhileItsFileIsUnchanged) {
  bool kept = true;
  const auto found = sdlfront::FindFontCached(sdlfront::GameCharacters(), cache, &kept);
  ASSERT_TRUE(found);
  EXPECT_FALSE(kept) << "the first start asks fontconfig";
  ASSERT_TRUE(fs::exists(cache));
  const auto again = sdlfront::FindFontCached(sdlfront::GameCharacters(), cache, &kept);
  EXPECT_TRUE(kept);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->path, found->path);
  EXPECT_EQ(again->index, found->index);

  // A copy of the font, with the original's time: the cache cannot tell them apart, and names
  // whichever it names, without asking fontconfig.
  const fs::path copy = folder / "copy.ttc";
  fs::copy_file(found->path, copy);
  fs::last_write_time(copy, fs::last_write_time(found->path));
  PointCacheAt(copy);
  EXPECT_EQ(sdlfront::FindFontCached(sdlfront::GameCharacters(), cache, &kept)->path, copy.string());
  EXPECT_TRUE(kept);

  // The copy changes: the cache no longer holds, fontconfig is asked and its answer kept.
  std::ofstream(copy, std::ios::binary | std::ios::app) << '!';
  EXPECT_EQ(sdlfront::FindFontCached(sdlfront::GameCharacters(), cache, &kept)->path, found->path);
  EXPECT_FALSE(kept);
  EXPECT_EQ(sdlfront::FindFontCached(sdlfront::GameCharacters(), cache, &kept)->path, found->path);
  EXPECT_TRUE(kept);
}

TEST_F(FontCache, ACacheForOtherCharactersOrUnreadableIsAskedAgain) {
  ASSERT_TRUE(sdlfront::FindFontCached(sdlfront::GameCharacters(), cache));
  bool kept = true;
  auto more = sdlfront::GameCharacters();
  more.push_back(U'牌');
  ASSERT_TRUE(sdlfront::FindFontCached(more, cache, &kept));
  EXPECT_FALSE(kept) << "found for other characters";

  for (const char* text : {"", "siji font cache 1\nfile /nonexistent.ttc\nindex 0\n", "garbage\n"}) {
    SCOPED_TRACE(text);
    std::ofstream(cache, std::ios::binary) << text;
    EXPECT_TRUE(sdlfront::FindFontCached(sdlfront::GameCharacters(), cache, &kept));
    EXPECT_FALSE(kept);
  }
  // Where the cache cannot be written (its folder is a file), the font is still found.
  std::ofstream(folder / "plain") << "x";
  EXPECT_TRUE(
      sdlfront::FindFontCached(sdlfront::GameCharacters(), folder / "plain" / "font-cache.txt", &kept));
  EXPECT_FALSE(kept);
}

}  // namespace
