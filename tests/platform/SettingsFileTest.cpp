/*
 * Checks how a JSON settings file is read and updated on the real file system when it is missing,
 * damaged, unreadable or hit by a failed write. The fixture gives a test its own temporary folder
 * and gathers log lines in `logged`, so a test can tell a silent case from a reported one.
 */
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    // A crashed run with the same process id may have left files that would change the numbering
    // of the damaged copies.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = dir / "settings.json";
    // The sink writes into this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    sink = platform::Log::AddSink([this](const platform::LogLine& line) { logged.push_back(line.text); });
  }
  void TearDown() override {
    platform::Log::RemoveSink(sink);
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is in the file when Store
  // returns.
  void Store(const std::string& text) const { std::ofstream(path) << text; }
  std::string Stored(const fs::path& file) const {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  fs::path dir;
  fs::path path;
  int sink = 0;
  std::vector<std::string> logged;
};

TEST_F(SettingsFileTest, AMissingFileIsAnEmptyObjectAndAnUpdateKeepsTheKeysItDoesNotSet) {
  EXPECT_EQ(SettingsFile::Read(path), nlohmann::json::object());
  ASSERT_TRUE(SettingsFile::Update(path, {{"language", "en"}, {"muted", true}}));
  ASSERT_TRUE(SettingsFile::Update(path, {{"language", "zh"}, {"window", {{"x", 4}}}}));
  EXPECT_EQ(SettingsFile::Read(path),
            (nlohmann::json{{"language", "zh"}, {"muted", true}, {"window", {{"x", 4}}}}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsFileTest, ADamagedFileIsSetAsideAndDefaultsUsed) {
  // Each is stored and then read once; none is an object.
  for (const std::string damaged : {"{\"language\": \"en\"", "[1, 2]", "\"en\"", "", "{} {}"}) {
    SCOPED_TRACE(damaged);
    // Starting from an empty folder makes the copy set aside number 1 for each text.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Store(damaged);
    logged.clear();
    EXPECT_EQ(SettingsFile::Read(path), nlohmann::json::object());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Stored(dir / "settings.json.damaged-1"), damaged);
    ASSERT_EQ(logged.size(), 1u);
  }
  // A second damaged file does not replace the first one kept.
  Store("oops");
  // Update sets a damaged file aside too. The loop's last round left damaged-1, so "oops" becomes
  // damaged-2 and the new file holds only the key set here.
  ASSERT_TRUE(SettingsFile::Update(path, {{"guide", "done"}}));
  EXPECT_EQ(Stored(dir / "settings.json.damaged-2"), "oops");
  EXPECT_EQ(SettingsFile::Read(path), (nlohmann::json{{"guide", "done"}}));
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeitherReplacedNorMoved) {
  fs::create_directories(path / "inside");  // a folder where the file should be
  EXPECT_EQ(SettingsFile::Read(path), nlohmann::json::object());
  EXPECT_FALSE(SettingsFile::Update(path, {{"language", "en"}}));
  EXPECT_TRUE(fs::is_directory(path / "inside"));
  EXPECT_FALSE(fs::exists(dir / "settings.json.damaged-1"));
  EXPECT_FALSE(logged.empty());
}

TEST_F(SettingsFileTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  // The old file has only `volume` and the update only `language`, so a lost, cut-off or merged
  // file would fail the last comparison.
  Store("{\"volume\": 0.5}");
  platform::Files::SimulateFullDisk(platform::Files::FullDisk{4, false});
  EXPECT_FALSE(SettingsFile::Update(path, {{"language", "en"}}));
  platform::Files::SimulateFullDisk(std::nullopt);
  EXPECT_EQ(SettingsFile::Read(path), (nlohmann::json{{"volume", 0.5}}));
  EXPECT_FALSE(logged.empty());
}

}  // namespace
