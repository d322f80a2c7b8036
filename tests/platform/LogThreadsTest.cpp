#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/util/Log.h"

namespace {

// Picture and font look-ups run on helper threads and may warn while the game's thread logs.
TEST(LogThreadsTest, LinesWrittenFromSeveralThreadsAllReachTheSinks) {
  platform::Log::SetEchoToStderr(false);
  platform::LogCapture log;
  constexpr int kThreads = 4;
  constexpr int kLines = 2000;
  {
    std::vector<std::jthread> writers;
    for (int t = 0; t < kThreads; ++t)
      writers.emplace_back([] {
        for (int i = 0; i < kLines; ++i) platform::Log::Warning("图片无法读取");
      });
  }
  platform::Log::Reset();
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), kThreads * kLines);
}

}  // namespace
