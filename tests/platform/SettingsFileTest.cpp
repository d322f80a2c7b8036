#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/SettingsFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("siji-settings-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  static std::string Text(const fs::path& p) { return platform::Files::ReadAllText(p).value_or("<none>"); }
  fs::path dir;
  fs::path file;
};

TEST_F(SettingsFileTest, AnUpdateKeepsTheKeysItDoesNotSet) {
  platform::LogCapture log;
  EXPECT_EQ(platform::SettingsFile::Read(file), json::object()) << "no file: an empty object";
  ASSERT_TRUE(platform::SettingsFile::Update(file, {{"volume", 0.5}, {"guide", "done"}}));
  ASSERT_TRUE(platform::SettingsFile::Update(
      file, {{"window", {{"x", 10}, {"y", 20}, {"width", 414}, {"height", 736}}}, {"volume", 0.25}}));
  const json stored = platform::SettingsFile::Read(file);
  EXPECT_EQ(stored, (json{{"volume", 0.25},
                          {"guide", "done"},
                          {"window", {{"x", 10}, {"y", 20}, {"width", 414}, {"height", 736}}}}));
  EXPECT_EQ(json::parse(Text(file)), stored) << "what is read is what the file holds";
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFileTest, ADamagedFileIsMovedAsideAndNotLost) {
  // Each is not a JSON object: a settings file that cannot be kept as it is.
  for (const std::string& damaged : {std::string("{\"volume\": 0."), std::string("[1,2]"), std::string("7"),
                                     std::string(""), std::string("\"muted\"")}) {
    SCOPED_TRACE(damaged);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Write(file, damaged);
    platform::LogCapture log;
    EXPECT_EQ(platform::SettingsFile::Read(file), json::object());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Text(dir / "settings.json.damaged-1"), damaged) << "kept byte for byte";
    // An update after a damaged file starts from nothing and keeps the damaged copy.
    Write(file, damaged);
    EXPECT_TRUE(platform::SettingsFile::Update(file, {{"muted", true}}));
    EXPECT_EQ(platform::SettingsFile::Read(file), (json{{"muted", true}}));
    EXPECT_EQ(Text(dir / "settings.json.damaged-2"), damaged);
  }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadOrWrittenIsLeftAsItIs) {
  platform::LogCapture log;
  ASSERT_TRUE(platform::SettingsFile::Update(file, {{"language", "zh"}}));
  const std::string before = Text(file);

  platform::Files::SimulateFullDisk(platform::Files::FullDisk{4, false});
  EXPECT_FALSE(platform::SettingsFile::Update(file, {{"language", "en"}}));
  platform::Files::SimulateFullDisk(std::nullopt);
  EXPECT_EQ(Text(file), before) << "a failed write leaves the old file whole";
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);

  // A folder at its name: it exists but cannot be read, so neither is it damaged nor replaced.
  const fs::path folder = dir / "folder.json";
  fs::create_directories(folder / "inside");
  EXPECT_EQ(platform::SettingsFile::Read(folder), json::object());
  EXPECT_FALSE(platform::SettingsFile::Update(folder, {{"language", "en"}}));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_FALSE(fs::exists(dir / "folder.json.damaged-1"));
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 3);
}

}  // namespace
