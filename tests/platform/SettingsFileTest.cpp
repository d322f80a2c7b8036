#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/SettingsFile.h"
#include "platform/util/Statics.h"

namespace fs = std::filesystem;
using platform::SettingsFile;

namespace {

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    dir = fs::temp_directory_path() / ("siji-settings-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  void Store(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  fs::path dir;
  fs::path file;
};

TEST_F(SettingsFileTest, UpdatesSetTheirKeysAndKeepEveryOther) {
  platform::LogCapture log;
  EXPECT_EQ(SettingsFile::Read(file), nlohmann::json::object()) << "no file yet: nothing set";
  ASSERT_TRUE(SettingsFile::Update(file, {{"volume", 0.4}, {"muted", false}}));
  ASSERT_TRUE(SettingsFile::Update(file, {{"window", {{"x", 3}, {"y", 4}}}, {"muted", true}}));
  const nlohmann::json expected = {{"volume", 0.4}, {"muted", true}, {"window", {{"x", 3}, {"y", 4}}}};
  EXPECT_EQ(SettingsFile::Read(file), expected);
  EXPECT_EQ(nlohmann::json::parse(*platform::Files::ReadAllText(file)), expected)
      << "the file itself holds it";
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(SettingsFileTest, ADamagedFileIsSetAsideAndDefaultsUsed) {
  for (const std::string damaged : {"{\"volume\": 0.5", "[1,2]", "\"guide\"", "", "\xff\xfe{}", "{} {}"}) {
    SCOPED_TRACE(damaged);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Store(damaged);
    platform::LogCapture log;
    EXPECT_EQ(SettingsFile::Read(file), nlohmann::json::object());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(platform::Files::ReadAllText(dir / "settings.json.damaged-1"), damaged) << "its text is kept";
  }
  // An update over a damaged file starts a fresh one, and a second damaged file takes the next name.
  Store("{oops");
  ASSERT_TRUE(SettingsFile::Update(file, {{"guide", "done"}}));
  EXPECT_EQ(SettingsFile::Read(file), (nlohmann::json{{"guide", "done"}}));
  EXPECT_EQ(platform::Files::ReadAllText(dir / "settings.json.damaged-2"), "{oops");
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadOrWrittenIsLeftAlone) {
  fs::create_directories(file);  // a folder where the file should be
  platform::LogCapture log;
  EXPECT_EQ(SettingsFile::Read(file), nlohmann::json::object());
  EXPECT_FALSE(SettingsFile::Update(file, {{"muted", true}}));
  EXPECT_TRUE(fs::is_directory(file)) << "neither moved aside nor replaced";
  EXPECT_GE(log.Count(platform::LogLevel::Error), 2);

  fs::remove_all(file);
  ASSERT_TRUE(SettingsFile::Update(file, {{"volume", 1}}));
  platform::Files::SimulateFullDisk(platform::Files::FullDisk{4, false});
  EXPECT_FALSE(SettingsFile::Update(file, {{"volume", 0.25}, {"guide", "skipped"}}));
  platform::Files::SimulateFullDisk(std::nullopt);
  EXPECT_EQ(SettingsFile::Read(file), (nlohmann::json{{"volume", 1}}))
      << "a failed write keeps the old file whole";
}

}  // namespace
