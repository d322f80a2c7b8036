/*
 * Reads the link with the error_code overload, so a failure gives nullopt instead of throwing.
 */
#include "platform/util/Executable.h"

namespace platform {

std::optional<std::filesystem::path> ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.parent_path();
}

}  // namespace platform
