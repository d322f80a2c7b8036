/*
 * Finds the data folder and reads, replaces, cleans up and sets aside whole files in it.
 * WriteAllText goes through a temporary file in a fixed order: write, flush, close, rename, flush
 * the folder, then tell the listener. RemoveLeftoverTemporaries relies on the temporary name built
 * there, so the two must change together. The folder override, the simulated disk and the listener
 * live in process-wide slots, and failures are reported through return values and the optional
 * error text.
 */
#include "platform/util/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::optional<std::filesystem::path>& OverrideSlot() {
  static std::optional<std::filesystem::path> slot;
  return slot;
}

std::optional<Files::FullDisk>& FullDiskSlot() {
  static std::optional<Files::FullDisk> slot;
  return slot;
}

std::function<void(const std::filesystem::path&)>& AfterWriteSlot() {
  static std::function<void(const std::filesystem::path&)> slot;
  return slot;
}

// Says what failed and why; always false. Callers take errno first: building `what` may change it.
bool Fail(std::string* error, const std::string& what, int code) {
  if (error) *error = what + ": " + std::strerror(code);
  return false;
}

std::optional<std::string> Unreadable(std::string* error, const std::string& what, int code) {
  Fail(error, what, code);
  return std::nullopt;
}

ssize_t WriteSome(int fd, const char* data, size_t size) {
  auto& disk = FullDiskSlot();
  if (!disk || disk->atFlush) return ::write(fd, data, size);
  if (disk->bytesFree == 0) {
    errno = ENOSPC;
    return -1;
  }
  // Cuts the write at the free space: with 10 bytes free and 25 asked, 10 go through, and the
  // caller's next call for the other 15 fails with ENOSPC.
  const ssize_t n = ::write(fd, data, std::min(size, disk->bytesFree));
  if (n > 0) disk->bytesFree -= static_cast<size_t>(n);
  return n;
}

int FlushToDisk(int fd) {
  if (FullDiskSlot() && FullDiskSlot()->atFlush) {
    errno = ENOSPC;
    return -1;
  }
  return ::fsync(fd);
}

}  // namespace

void Files::SetDataFolderOverride(std::optional<std::filesystem::path> folder) {
  OverrideSlot() = std::move(folder);
}

void Files::SimulateFullDisk(std::optional<FullDisk> disk) {
  FullDiskSlot() = disk;
}

std::filesystem::path Files::DataFolder() {
  if (OverrideSlot()) return *OverrideSlot();
  // A variable that is set but empty counts as unset, here and in the two lookups below.
  if (const char* dir = std::getenv("SIJI_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "siji";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "siji";
  // Last resort, relative to the working directory.
  return std::filesystem::path("siji-data");
}

bool Files::Exists(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined reads as absent.
  return std::filesystem::exists(file, ec);
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& file, std::string* error) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return Unreadable(error, file.string(), errno);
  if (S_ISDIR(info.st_mode)) return Unreadable(error, file.string(), EISDIR);
  // stat follows symbolic links, so a link to a regular file passes, while pipes and devices are
  // refused before they are opened.
  if (!S_ISREG(info.st_mode)) {
    if (error) *error = file.string() + ": 不是普通文件";
    return std::nullopt;
  }
  // Not blocking: whatever stands at the name by the time it opens, a pipe must not hold the game.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Unreadable(error, file.string(), errno);
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // The loop runs to end of file instead of trusting the size from stat, so a file that grows in
    // the meantime is still read to its end.
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, since close may overwrite errno.
      const int code = errno;
      ::close(fd);
      return Unreadable(error, file.string(), code);
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

bool Files::WriteAllText(const std::filesystem::path& file, std::string_view text, std::string* error) {
  std::error_code ec;
  // A bare file name has no parent path; its folder is the working directory.
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    if (error) *error = "无法创建数据目录 " + folder.string() + ": " + ec.message();
    return false;
  }
  // The temporary file must be in the target's own folder, because rename cannot cross file
  // systems.
  std::string tmpl = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  // mkstemp writes the chosen name back into tmpl, which the later unlink, chmod and rename use.
  // It creates the file readable by its owner only, hence the chmod before the rename.
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    const int code = errno;
    return Fail(error, "无法在 " + folder.string() + " 中创建临时文件", code);
  }
  // The temporary file goes; errno is taken before the message is built.
  auto discard = [&](int code) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    return Fail(error, "写入 " + file.string() + " 失败", code);
  };
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = WriteSome(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return discard(errno);
    }
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename; otherwise a power cut could leave the new name
  // on an incomplete file.
  if (FlushToDisk(fd) != 0) return discard(errno);
  // A failed close is not sent to discard, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(tmpl.c_str());
    return Fail(error, "写入 " + file.string() + " 失败", code);
  }
  ::chmod(tmpl.c_str(), 0644);
  if (::rename(tmpl.c_str(), file.c_str()) != 0) {
    const int code = errno;
    ::unlink(tmpl.c_str());
    return Fail(error, "无法替换 " + file.string(), code);
  }
  // Make the rename itself durable.
  if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  // Reached only once the new file is in place under its final name.
  if (AfterWriteSlot()) AfterWriteSlot()(file);
  return true;
}

int Files::RemoveLeftoverTemporaries(const std::filesystem::path& file) {
  // For "save.json" the prefix is ".save.json.", so ".save.json.a1B2c3" matches, but
  // ".save.json.backup" does too, as any six letters or digits do; ".save.json.old" is too short.
  const std::string prefix = "." + file.filename().string() + ".";
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const auto isTemporary = [&prefix](const std::string& name) {
    // mkstemp's six characters, as WriteAllText's template asks for.
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
  };
  int removed = 0;
  std::error_code ec;
  // If the folder cannot be opened, the iterator equals the end and the count stays 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code typeError;
    // is_regular_file follows links, so links need a test of their own to be left alone.
    if (!isTemporary(name) || !entry.is_regular_file(typeError) || entry.is_symlink(typeError)) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

std::string Files::MoveAside(const std::string& file, std::string* error) {
  return MoveAsideAs(file, file, error);
}

std::string Files::MoveAsideAs(const std::string& file, const std::string& base, std::string* error) {
  // RENAME_NOREPLACE makes "is the name free" and "take it" one step, so nothing kept earlier is lost.
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = base + ".damaged-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    // Only a taken name is worth another number: with ".damaged-1" present, the next try is
    // ".damaged-2". Other errors end the search at once.
    if (errno != EEXIST) {
      if (error) *error = file + ": " + std::strerror(errno);
      return {};
    }
  }
  if (error) *error = file + ": 备份名称已用完";
  return {};
}

void Files::SetAfterWrite(std::function<void(const std::filesystem::path&)> listener) {
  AfterWriteSlot() = std::move(listener);
}

}  // namespace platform
