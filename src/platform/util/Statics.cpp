/*
 * Keeps a list of reset callbacks and runs them in the order they were registered, before the log
 * echo, shared generator, file overrides and lock provider are set back.
 */
#include "platform/util/Statics.h"

#include <vector>

#include "platform/resources/Resources.h"
#include "platform/util/FileLock.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace platform {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, so registrations during static initialisation work whichever source file
  // initialises first.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void Statics::RegisterReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void Statics::ResetAll() {
  for (const auto& r : Resets()) r();
  Log::Reset();
  Random::Shared().Seed(1);
  Files::SetDataFolderOverride(std::nullopt);
  Files::SimulateFullDisk(std::nullopt);
  FileLock::SetProvider(FileLock::DesktopProvider());
  Files::SetAfterWrite(nullptr);
}

}  // namespace platform
