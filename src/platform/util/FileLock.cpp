/*
 * Sends each Acquire to one process-wide provider, which starts as the flock one and can be
 * replaced through SetProvider.
 */
#include "platform/util/FileLock.h"

#include "platform/util/Flock.h"

namespace platform {
namespace {

FileLock::Provider& ProviderSlot() {
  static FileLock::Provider slot = FileLock::DesktopProvider();
  return slot;
}

// What a lock-free build holds: nothing to let go of.
class NoLock final : public FileLock::Held {};

}  // namespace

std::unique_ptr<FileLock::Held> FileLock::Acquire(const std::filesystem::path& lockFile, std::string* error) {
  // Without a provider the result must still be non-null, because callers take null to mean that
  // the lock failed.
  if (!ProviderSlot()) return std::make_unique<NoLock>();
  return ProviderSlot()(lockFile, error);
}

void FileLock::SetProvider(Provider provider) {
  ProviderSlot() = std::move(provider);
}

FileLock::Provider FileLock::DesktopProvider() {
  return [](const std::filesystem::path& lockFile, std::string* error) { return TakeFlock(lockFile, error); };
}

}  // namespace platform
