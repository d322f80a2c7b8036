/*
 * Exercises everything that touches the disk on a scratch folder that the fixture builds anew for
 * each of its tests: loading resources by name, replacing whole files and reading them back, with
 * the error texts. The resource root is a subfolder and one file lies beside it, so a name that
 * escapes the root has something real to find. Write failures are provoked by a folder in the
 * file's place, by permissions and by a simulated full disk, which stays on until it is switched
 * off. The last two tests need no folder and cover integer arrays in JSON and seeded random draws.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "platform/util/JsonInts.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "platform/util/Statics.h"

namespace fs = std::filesystem;

namespace {

class StorageTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    // The process id and the test's name keep folders apart when several test processes run at
    // once.
    dir = fs::temp_directory_path() / ("siji-storage-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "2");
    Write(dir / "assets" / "poker.txt", "cards");
    Write(dir / "assets" / "2" / "14.png", "png");
    Write(dir / "secret.txt", "outside");
    platform::Resources::SetRoot(dir / "assets");
  }
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    // This needs the write permission restored just above, as entries cannot be removed from a
    // folder that is not writable.
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text can be read back by the
  // next line. The parent folder must already exist.
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  fs::path dir;
};

TEST_F(StorageTest, ResourceNamesCannotReachOutsideTheAssetsFolder) {
  EXPECT_EQ(platform::Resources::LoadText("poker"), "cards");
  const platform::SpriteRef sprite = platform::Resources::LoadSprite("2/14");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "2/14");
  EXPECT_EQ(platform::Resources::LoadSprite("2/14"), sprite) << "a name gives the same sprite each time";
  platform::Resources::SetRoot(dir / "assets");
  // The old sprite is still held in `sprite`, so a new one cannot reuse its address and comparing
  // pointers is enough.
  EXPECT_NE(platform::Resources::LoadSprite("2/14"), sprite) << "until the folder is set again";
  platform::LogCapture quiet;
  EXPECT_EQ(platform::Resources::LoadSprite("2/13"), nullptr) << "missing: nothing";
  EXPECT_TRUE(quiet.lines().empty()) << "a missing resource is the caller's to report";

  // The name "link" has nothing suspicious in it; only following the link shows that its target
  // lies outside.
  fs::create_symlink(dir / "secret.txt", dir / "assets" / "link.txt");
  // The length of 6 is needed for the name with a NUL inside: built from the literal alone, the
  // string would stop at "po".
  for (const std::string& bad :
       std::vector<std::string>{"../secret", "/etc/passwd", "2/../../secret", "..", "./poker", "a\\b", "",
                                std::string("po\0ker", 6), "link"}) {
    platform::LogCapture log;
    EXPECT_FALSE(platform::Resources::LoadText(bad).has_value()) << bad;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << "refused with a log line: " << bad;
  }
}

TEST_F(StorageTest, WritesReplaceTheWholeFileAtomically) {
  // SetUp does not make the "data" folder, so the first write has to create it.
  const fs::path file = dir / "data" / "scores.json";
  ASSERT_TRUE(platform::Files::WriteAllText(file, "[1]"));
  ASSERT_TRUE(platform::Files::WriteAllText(file, "[3,2]"));
  EXPECT_EQ(platform::Files::ReadAllText(file), "[3,2]");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "data")) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileIntact) {
  const fs::path file = dir / "data" / "scores.json";
  ASSERT_TRUE(platform::Files::WriteAllText(file, "[5]"));
  std::string error;
  // A folder in the file's place makes the write fail even for root, unlike the permission case
  // below.
  fs::create_directories(dir / "data" / "folder.json");
  EXPECT_FALSE(platform::Files::WriteAllText(dir / "data" / "folder.json", "[1]", &error));
  EXPECT_FALSE(error.empty());
  if (::geteuid() != 0) {  // root ignores permissions
    ::chmod((dir / "data").c_str(), 0555);
    // Only the folder is read-only here and the old file is still writable, so overwriting it in
    // place would succeed and break this expectation.
    EXPECT_FALSE(platform::Files::WriteAllText(file, "[6]", &error));
    ::chmod((dir / "data").c_str(), 0755);
  }
  EXPECT_EQ(platform::Files::ReadAllText(file), "[5]");
  EXPECT_FALSE(platform::Files::ReadAllText(dir / "data" / "folder.json").has_value());
  EXPECT_FALSE(platform::Files::ReadAllText(dir / "nothing").has_value());
}

// However far a write gets before the disk is full, the old file stays whole and nothing is left
// beside it; once there is room again the same write goes through.
TEST_F(StorageTest, AFullDiskLeavesTheOldFileWholeWhereverTheWriteStops) {
  const fs::path file = dir / "data" / "scores.json";
  const std::string old = "[5,4,3]";
  const std::string text = "[" + std::string(20000, '9') + "]";  // more than one write call takes
  using FullDisk = platform::Files::FullDisk;
  // The text is 20002 bytes long, so the disk fills before the first byte, after one, part of the
  // way through and at 20001, one byte short; the last case is the one marked for the flush.
  for (const FullDisk& disk :
       {FullDisk{.bytesFree = 0}, FullDisk{.bytesFree = 1}, FullDisk{.bytesFree = 8192},
        FullDisk{.bytesFree = text.size() - 1}, FullDisk{.bytesFree = 0, .atFlush = true}}) {
    SCOPED_TRACE(std::to_string(disk.bytesFree) + (disk.atFlush ? " at the flush" : ""));
    // Each round ends with the new text in the file, so the old text has to be put back first.
    ASSERT_TRUE(platform::Files::WriteAllText(file, old));
    platform::Files::SimulateFullDisk(disk);
    std::string error;
    EXPECT_FALSE(platform::Files::WriteAllText(file, text, &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    EXPECT_EQ(platform::Files::ReadAllText(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
    // Switched off before the next round too, whose opening write must succeed.
    platform::Files::SimulateFullDisk(std::nullopt);
    EXPECT_TRUE(platform::Files::WriteAllText(file, text));
    EXPECT_EQ(platform::Files::ReadAllText(file), text);
  }
}

TEST_F(StorageTest, AnUnreadableFileSaysWhy) {
  fs::create_directories(dir / "folder.json");
  struct Case {
    fs::path file;
    int why;
  };
  // Three different reasons: the path is a folder, nothing is there, or a plain file stands where
  // a parent folder should be.
  for (const Case& c : {Case{dir / "folder.json", EISDIR}, Case{dir / "nothing", ENOENT},
                        Case{dir / "secret.txt" / "x", ENOTDIR}}) {
    std::string error;
    EXPECT_FALSE(platform::Files::ReadAllText(c.file, &error).has_value()) << c.file;
    EXPECT_EQ(error, c.file.string() + ": " + std::strerror(c.why));
  }
}

TEST(JsonInts, OnlyArraysOfThirtyTwoBitIntegersParse) {
  EXPECT_EQ(platform::ParseIntArray("[900, 450,120]"), (std::vector<int32_t>{900, 450, 120}));
  EXPECT_EQ(platform::ParseIntArray("[]"), std::vector<int32_t>{});
  EXPECT_EQ(platform::ParseIntArray("[-2147483648,2147483647]"),
            (std::vector<int32_t>{INT32_MIN, INT32_MAX}));
  // 2147483648 and -2147483649 each lie one step outside the 32-bit range; the limits themselves
  // parse above.
  for (const char* bad :
       {"", "null", "{}", "[1,", "[1.5]", "[\"1\"]", "[2147483648]", "[-2147483649]", "[[1]]", "7"})
    EXPECT_FALSE(platform::ParseIntArray(bad).has_value()) << bad;
  EXPECT_EQ(platform::WriteIntArray({900, 450, 120}), "[900,450,120]");
}

TEST(RandomTest, ASeedGivesTheSameDrawsAndRangesAreHalfOpen) {
  platform::Random a(42), b(42);
  // One counter for each value from -2 to 2, found at x + 2. An even spread of 2000 draws puts
  // about 400 in each, so 300 leaves room for chance, and the fixed seed makes every run alike.
  std::vector<int> seen(5);
  for (int i = 0; i < 2000; ++i) {
    const int x = a.Range(-2, 3);
    ASSERT_EQ(x, b.Range(-2, 3));
    ASSERT_GE(x, -2);
    ASSERT_LT(x, 3);
    ++seen[static_cast<size_t>(x + 2)];
  }
  for (int count : seen) EXPECT_GT(count, 300);
  EXPECT_EQ(a.Range(0, 0), 0) << "an empty range gives its lower bound";
}

}  // namespace
