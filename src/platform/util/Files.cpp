#include "platform/util/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::optional<std::filesystem::path>& OverrideSlot() {
  static std::optional<std::filesystem::path> slot;
  return slot;
}

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

void Files::SetDataFolderOverride(std::optional<std::filesystem::path> folder) {
  OverrideSlot() = std::move(folder);
}

std::filesystem::path Files::DataFolder() {
  if (OverrideSlot()) return *OverrideSlot();
  if (const char* dir = std::getenv("SIJI_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "siji";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "siji";
  return std::filesystem::path("siji-data");
}

bool Files::Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool Files::WriteAllText(const std::filesystem::path& file, std::string_view text, std::string* error) {
  std::error_code ec;
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    if (error) *error = "无法创建目录 " + folder.string() + ": " + ec.message();
    return false;
  }
  std::string tmpl = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return Fail(error, "无法创建临时文件 " + tmpl);
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(error, "写入失败 " + tmpl);
      ::close(fd);
      ::unlink(tmpl.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Fail(error, "写入失败 " + tmpl);
    ::unlink(tmpl.c_str());
    return false;
  }
  ::chmod(tmpl.c_str(), 0644);
  if (::rename(tmpl.c_str(), file.c_str()) != 0) {
    Fail(error, "无法替换 " + file.string());
    ::unlink(tmpl.c_str());
    return false;
  }
  // Make the rename itself durable.
  if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace platform
