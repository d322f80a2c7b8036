/*
 * Checks a file reader that keeps a limited number of pages in memory, against a random file whose
 * bytes the fixture also holds. The tests compare returned data with those bytes, count real file
 * reads to see the page cache at work, and use the reader through SDL's RWops interface. The file
 * has nine full pages and a short one more than can be kept, so random reads force pages out.
 */
#include "frontends/sdl/PagedFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sdlfront::PagedFile;

class PagedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = fs::temp_directory_path() / ("siji_paged_" + std::to_string(getpid()));
    // Not a whole number of pages, so the last one is short.
    bytes.resize(PagedFile::kPageSize * (PagedFile::kKeptPages + 9) + 123);
    // Fixed seeds here and in the read test make a failure repeat with the same bytes and offsets.
    std::mt19937 random(7);
    for (auto& b : bytes) b = static_cast<char>(random());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file = PagedFile::Open(path.string());
    ASSERT_TRUE(file);
  }
  // The reader may still have the file open; POSIX allows an open file to be removed.
  void TearDown() override { fs::remove(path); }

  fs::path path;
  std::vector<char> bytes;
  std::unique_ptr<PagedFile> file;
};

TEST_F(PagedFileTest, ReadsAnywhereGiveTheFilesBytes) {
  std::mt19937 random(3);
  std::vector<char> out(3 * PagedFile::kDirectRead);
  for (int i = 0; i < 2000; ++i) {
    // Offsets run up to 49 bytes past the end, where a read must give 0.
    const size_t offset = random() % (bytes.size() + 50);
    // Mostly small reads, as a font's are; some across pages, some whole tables read straight.
    const size_t size = i % 10 == 0 ? random() % out.size() : random() % 600;
    const size_t got = file->ReadAt(offset, out.data(), size);
    // A read that crosses the end is cut short: 600 bytes asked for 100 before the end give 100.
    const size_t expected = offset >= bytes.size() ? 0 : std::min(size, bytes.size() - offset);
    ASSERT_EQ(got, expected) << "at " << offset << ", " << size;
    ASSERT_TRUE(std::equal(out.begin(), out.begin() + static_cast<long>(got),
                           bytes.begin() + static_cast<long>(offset)))
        << "at " << offset << ", " << size;
  }
}

TEST_F(PagedFileTest, SmallReadsAreServedFromTheKeptPages) {
  char b[16];
  file->ReadAt(10, b, sizeof b);
  const uint64_t first = file->fileReads();
  for (int i = 0; i < 100; ++i) file->ReadAt(20 + static_cast<uint64_t>(i), b, sizeof b);
  EXPECT_EQ(file->fileReads(), first) << "one page, read once";
  // Touching more pages than are kept forgets the oldest, which is read again.
  for (uint64_t page = 1; page <= PagedFile::kKeptPages; ++page)
    file->ReadAt(page * PagedFile::kPageSize, b, 1);
  // Page 0 and kKeptPages others have now been touched, one more than fit, so page 0 is the one
  // dropped.
  const uint64_t before = file->fileReads();
  file->ReadAt(10, b, 1);
  EXPECT_EQ(file->fileReads(), before + 1);
}

TEST_F(PagedFileTest, AsAReaderItSeeksAndReadsLikeAFile) {
  SDL_RWops* rw = file->NewReader();
  ASSERT_TRUE(rw);
  EXPECT_EQ(SDL_RWsize(rw), static_cast<Sint64>(bytes.size()));
  char b[100];
  EXPECT_EQ(SDL_RWseek(rw, 5000, RW_SEEK_SET), 5000);
  EXPECT_EQ(SDL_RWread(rw, b, 10, 10), 10u);
  EXPECT_TRUE(std::equal(b, b + 100, bytes.begin() + 5000));
  EXPECT_EQ(SDL_RWtell(rw), 5100);
  EXPECT_EQ(SDL_RWseek(rw, -30, RW_SEEK_END), static_cast<Sint64>(bytes.size()) - 30);
  // 30 bytes are left and objects are 20 bytes, so 30 / 20 gives one whole object; SDL counts
  // objects, not bytes.
  EXPECT_EQ(SDL_RWread(rw, b, 20, 5), 1u) << "one whole object of 20 bytes remains";
  // A seek to before the start must be refused with a negative result.
  EXPECT_LT(SDL_RWseek(rw, -1, RW_SEEK_SET), 0);
  EXPECT_EQ(SDL_RWwrite(rw, b, 1, 1), 0u);
  EXPECT_EQ(SDL_RWclose(rw), 0);
  EXPECT_FALSE(PagedFile::Open((path.string() + ".missing")));
}

}  // namespace
