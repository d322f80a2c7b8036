#include "frontends/sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
