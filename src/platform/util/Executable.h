#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The folder of the running executable (through /proc/self/exe, so links to it are resolved);
// nothing where the system does not say.
std::optional<std::filesystem::path> ExecutableFolder();

}  // namespace platform
