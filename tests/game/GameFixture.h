#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"

// The error lines a healthy run of the Main scene writes: the missing leaderboard file of a fresh
// data folder, and the advertising driver, which reports each event of its service at error level,
// success included.
inline bool IsRoutineError(const std::string& text) {
  static const std::set<std::string> expected = {"文件不存在!",  "广告加载完成", "广告加载失败",
                                                 "广告开始播放", "广告播放结束", "广告播放失败",
                                                 "广告点击"};
  return expected.count(text) > 0;
}

// A clean process state for each test: statics reset, a fresh world, resources from the real
// assets folder (or a temporary one the test fills), a temporary data folder, and a log capture.
class GameTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    platform::Log::SetEchoToStderr(false);
    log.emplace();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    scratch = std::filesystem::temp_directory_path() / ("siji_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch / "resources");
    std::filesystem::create_directories(scratch / "data");
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
    platform::Files::SetDataFolderOverride(scratch / "data");
    world = std::make_unique<platform::World>();
  }

  void TearDown() override {
    world.reset();
    log.reset();
    platform::Statics::ResetAll();
    std::filesystem::remove_all(scratch);
  }

  // Switches resources to the temporary folder and writes `name` into it, byte for byte.
  void WriteResource(const std::string& name, std::string_view bytes) {
    platform::Resources::SetRoot(scratch / "resources");
    const auto file = scratch / "resources" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  void UseEmptyResources() { platform::Resources::SetRoot(scratch / "resources"); }

  std::filesystem::path DataFile(const std::string& name) const { return scratch / "data" / name; }

  // Error lines other than those every start of the Main scene writes (see IsRoutineError).
  int UnexpectedErrors() const {
    int n = 0;
    for (const auto& line : log->lines())
      n += line.level == platform::LogLevel::Error && !IsRoutineError(line.text);
    return n;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(1.0f / 60);
  }

  // The scene's component of type T; throws when there is none.
  template <class T>
  T& Find() const {
    T* found = world->FindObjectOfType<T>();
    if (!found) throw std::runtime_error("no component of the asked type in the scene");
    return *found;
  }

  // The button, shown or not, whose listeners include `handler` (the last such in the tree);
  // nullptr when none is wired to it.
  platform::Button* ButtonWiredTo(const std::string& handler) const {
    platform::Button* found = nullptr;
    world->ForEachObject([&](platform::GameObject& o) {
      if (auto* b = o.GetComponent<platform::Button>(); b && b->HasListener(handler)) found = b;
    });
    return found;
  }

  std::filesystem::path scratch;
  std::unique_ptr<platform::World> world;
  std::optional<platform::LogCapture> log;
};
