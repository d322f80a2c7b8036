#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"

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

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(1.0f / 60);
  }

  std::filesystem::path scratch;
  std::unique_ptr<platform::World> world;
  std::optional<platform::LogCapture> log;
};
