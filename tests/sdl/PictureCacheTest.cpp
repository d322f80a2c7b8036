/*
 * Checks a cache on disk that stores finished pictures under a key of source path, size and tint.
 * Each test works in its own fresh folder, writes pictures made in memory, and reads them back to
 * see what is kept, refused or thrown out. No picture is decoded: the source is a plain text file
 * whose only role is to exist and to change.
 */
#include "frontends/sdl/PictureCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "SdlFixture.h"

namespace {

namespace fs = std::filesystem;
using sdlfront::PictureCache;
using sdlfront::SpriteCache;

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("siji_pictures_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    source = folder / "source.png";
    std::ofstream(source) << "the file the picture is made from";
  }
  void TearDown() override { fs::remove_all(folder); }

  // A made picture with a pattern of its own: what a decode would hand back.
  static SpriteCache::Decoded Made(int w, int h) {
    // The value x * 7 + y * 131 differs for each pixel at the sizes used here, so swapped rows or
    // columns would show. The top byte 0x80 makes the pixels half transparent, in line with opaque
    // being false.
    SpriteCache::Decoded d;
    d.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(d.surface->pixels) + y * d.surface->pitch)[x] =
            0x80000000u | static_cast<Uint32>(x * 7 + y * 131);
    // The two source sizes follow different formulas, so mixing them up is noticed: 37 x 21 gives
    // 74 and 43.
    d.sourceWidth = 2 * w;
    d.sourceHeight = 2 * h + 1;
    d.opaque = false;
    return d;
  }
  // Rows are compared one by one over width * 4 bytes, because the pitch may add padding whose
  // content means nothing.
  static bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y)
      if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                      static_cast<const Uint8*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
        return false;
    return true;
  }
  // Counts files in the cache's own subfolder, so the source file beside it is not included. The
  // subfolder must already exist, or the iterator throws.
  size_t Entries() const {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder / "pictures")) n += e.is_regular_file();
    return n;
  }

  fs::path folder, source;
};

TEST_F(PictureCacheTest, APictureKeptIsReadBackAsItWasMadeWhileItsFileIsUnchanged) {
  // The test does not create the pictures subfolder; that is left to the cache.
  const PictureCache cache(folder / "pictures");
  const PictureCache::Key key{source.string(), 37, 21, 0xE68C9E99};
  EXPECT_FALSE(cache.Read(key)) << "nothing kept yet";
  const SpriteCache::Decoded made = Made(37, 21);
  cache.Write(key, made);
  auto read = cache.Read(key);
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->surface);
  EXPECT_TRUE(SamePixels(*read->surface, *made.surface));
  EXPECT_EQ(read->sourceWidth, 74);
  EXPECT_EQ(read->sourceHeight, 43);
  EXPECT_FALSE(read->opaque);
  EXPECT_FALSE(read->uniform);

  // Another size, tint or file is another entry.
  for (const PictureCache::Key& other :
       {PictureCache::Key{key.path, 37, 22, key.tint}, PictureCache::Key{key.path, 37, 21, 0xFFFFFFFF},
        PictureCache::Key{(folder / "other.png").string(), 37, 21, key.tint}})
    EXPECT_FALSE(cache.Read(other)) << other.path << ' ' << other.height << ' ' << other.tint;

  // The file changes: what was made from it no longer holds.
  std::ofstream(source, std::ios::app) << " and more";
  // Appending makes the source longer, so the change can be seen from its size even if the file
  // times are too coarse to differ.
  EXPECT_FALSE(cache.Read(key));
}

TEST_F(PictureCacheTest, APictureOfOneColourKeepsItsColourAndADamagedEntryIsIgnored) {
  const PictureCache cache(folder / "pictures");
  const PictureCache::Key plain{source.string(), 8, 8, 0xFFFFFFFF};
  SpriteCache::Decoded colour;
  // A picture of one colour is described by the colour alone and carries no surface, which is why
  // the surface read back must be null.
  colour.uniform = colour.opaque = true;
  colour.colour = {10, 20, 30, 255};
  colour.sourceWidth = colour.sourceHeight = 8;
  cache.Write(plain, colour);
  auto read = cache.Read(plain);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->surface);
  EXPECT_TRUE(read->uniform);
  EXPECT_EQ(read->colour.r, 10);
  EXPECT_EQ(read->colour.g, 20);
  EXPECT_EQ(read->colour.b, 30);
  EXPECT_EQ(read->colour.a, 255);

  // An unreadable picture is not kept; a cut-short entry is not believed.
  SpriteCache::Decoded failed;
  failed.error = "broken";
  const PictureCache::Key broken{source.string(), 5, 5, 0xFFFFFFFF};
  cache.Write(broken, failed);
  EXPECT_FALSE(cache.Read(broken));
  const PictureCache::Key cut{source.string(), 9, 9, 0xFFFFFFFF};
  cache.Write(cut, Made(9, 9));
  // The two entries are the plain and the cut one; the failed picture left no file. Below, the
  // limit of 100 bytes tells them apart, since 9 x 9 pixels of 4 bytes come to 324, and the last
  // byte of the larger file is taken off.
  ASSERT_EQ(Entries(), 2u);
  for (const auto& e : fs::directory_iterator(folder / "pictures"))
    if (fs::file_size(e.path()) > 100) fs::resize_file(e.path(), fs::file_size(e.path()) - 1);
  EXPECT_FALSE(cache.Read(cut));
}

TEST_F(PictureCacheTest, OnlyTheLatestStartsPicturesStay) {
  const PictureCache cache(folder / "pictures");
  const PictureCache::Key a{source.string(), 4, 4, 0xFFFFFFFF}, b{source.string(), 6, 6, 0xFFFFFFFF};
  cache.Write(a, Made(4, 4));
  cache.Write(b, Made(6, 6));
  std::ofstream(folder / "pictures" / "stranger.txt") << "not an entry";
  // Entries whose keys are not in the list are deleted: a goes, b stays.
  cache.KeepOnly(std::vector{b});
  EXPECT_FALSE(cache.Read(a));
  EXPECT_TRUE(cache.Read(b));
  EXPECT_TRUE(fs::exists(folder / "pictures" / "stranger.txt")) << "what is not an entry is left alone";
}

}  // namespace
