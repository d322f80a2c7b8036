/*
 * Returns a given seed unchanged, 0 included, and otherwise draws one from random_device.
 */
#include "app/GameSeed.h"

#include <random>
#include <string>

#include "platform/util/Log.h"

namespace app {

uint64_t ChooseSeed(std::optional<uint64_t> given) {
  if (given) return *given;
  std::random_device device;
  // The first draw fills the upper 32 bits, the second the lower.
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

void LogSeed(uint64_t seed) {
  platform::Log::Info("随机种子 " + std::to_string(seed) + "（用 --seed " + std::to_string(seed) +
                      " 可重玩此局）");
}

}  // namespace app
