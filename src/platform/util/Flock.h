#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/util/FileLock.h"

namespace platform {

// The desktop's lock: an exclusive flock on the lock file, held through an open descriptor, so the
// kernel lets it go when the process ends however it ends. Waits while another process holds it.
std::unique_ptr<FileLock::Held> TakeFlock(const std::filesystem::path& lockFile, std::string* error);

}  // namespace platform
