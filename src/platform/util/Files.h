#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The per-application data folder and whole-file text I/O.
class Files {
 public:
  // The data folder: the `--data-dir` override if set, else $SIJI_DATA_DIR, else
  // $XDG_DATA_HOME/siji, else ~/.local/share/siji. It is created on the first write.
  static std::filesystem::path DataFolder();
  static void SetDataFolderOverride(std::optional<std::filesystem::path> folder);

  static bool Exists(const std::filesystem::path& file);
  // The whole file, or nothing when it cannot be read (missing, a folder, no permission, a read
  // error); then `error` says why.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& file,
                                                std::string* error = nullptr);
  // Writes a temporary file beside `file`, flushes it to disk, then renames it over `file`, so a
  // crash or a power cut leaves either the old file or the new one, never half of one. On failure
  // the old file is untouched, no temporary file is left, and `error` says why.
  static bool WriteAllText(const std::filesystem::path& file, std::string_view text,
                           std::string* error = nullptr);
  // Removes the temporary files WriteAllText left beside `file` when its process was killed part-way
  // ("." + the file's name + "." + six letters or digits, regular files only); nothing else in the
  // folder is touched. The caller must hold the lock every writer of `file` holds while it writes,
  // so none of them is still live. Returns how many went.
  static int RemoveLeftoverTemporaries(const std::filesystem::path& file);
  // Renames `file` to "<file>.damaged-N" for the smallest N whose name is free, never replacing
  // a file; the new name, or empty when the rename failed (and `error` says why).
  static std::string MoveAside(const std::string& file, std::string* error = nullptr);
  // As MoveAside, but renames `file` to "<base>.damaged-N": a copy of `base` that came from
  // elsewhere is kept beside it under the names its own damaged versions get. Both lie in one folder.
  static std::string MoveAsideAs(const std::string& file, const std::string& base,
                                 std::string* error = nullptr);
  // Called with the file after every write that succeeded: where the file system keeps files in
  // memory until told to store them (the browser's), this is where a write is made to last.
  // Nothing (and a statics reset) calls nothing.
  static void SetAfterWrite(std::function<void(const std::filesystem::path&)> listener);

  // For tests: a disk with `bytesFree` bytes left for what WriteAllText writes. A write that
  // crosses the mark is cut short there and the next one fails with ENOSPC, as the kernel does;
  // with `atFlush` the writes go through and the flush to disk fails instead, as on file systems
  // that allocate late. Nothing (and a statics reset) gives the real disk back.
  struct FullDisk {
    size_t bytesFree = 0;
    bool atFlush = false;
  };
  static void SimulateFullDisk(std::optional<FullDisk> disk);
};

}  // namespace platform
