#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/util/FileLock.h"

// The leaderboard file: the totals of lost games, a compact JSON array of integers in the data
// folder. The store and the best-score reader share these steps. Any number of games may share one
// data folder: every read and every read-merge-write of the file happens under the lock named by
// "<file>.lock" beside it, so a score one game stores is never overwritten by another.
class LeaderboardFile {
 public:
  // The data folder followed by "/leaderboard.json".
  static std::string DefaultPath();
  // The lock file beside `path`: `path` followed by ".lock".
  static std::string LockPath(const std::string& path);

  // The file's scores in file order, read under the lock: an empty list when there is no file
  // (and then `missing` is set), nothing when it exists but cannot be read (see ReadExisting).
  static std::optional<std::vector<int32_t>> Read(const std::string& path, bool* missing = nullptr);

  enum class Stored { Yes, Unreadable, WriteFailed };
  // Under the lock, reads the file afresh, adds each of `totals` that it does not hold yet, and
  // writes the list back descending; `merged` is then that list. A file that exists but cannot be
  // read is left as it is (Unreadable: writing over it would replace scores nobody could read), and
  // a failed write (logged) leaves the previous file as it was (WriteFailed); `merged` then holds
  // what could be read merged with `totals`.
  static Stored Store(const std::string& path, const std::vector<int32_t>& totals,
                      std::vector<int32_t>& merged);

  // Merges `copy`, another copy of the leaderboard beside `path` (the browser's storage as other
  // tabs left it), into the file at `path` by Store's rule: the scores of both, each once, largest
  // first; `copy` is gone afterwards. A copy that is not a JSON array of 32-bit integers is kept as
  // "<path>.damaged-N" (unless one of those already holds its very text) and the file keeps its own
  // scores; Yes then too. Otherwise Store's result.
  static Stored MergeCopy(const std::string& path, const std::string& copy);

  // Under the lock, removes the temporary files that saves of `path` killed part-way left beside it
  // (a save holds the lock while its temporary file exists, so none of them is a live one) and logs
  // how many went; nothing else is touched.
  static void RemoveLeftovers(const std::string& path);

  // The scores of the file at `path`, which exists, in file order. A file that does not hold a JSON
  // array of 32-bit integers is logged as an error and moved aside under a name of its own, so its
  // text is kept and the next save starts a fresh file; the result is then empty. A file that
  // cannot be read at all (a folder, no permission, a read error) may hold good scores: it is
  // logged as an error and left where it is, as is a damaged one that cannot be moved aside; the
  // result is then nothing, and the caller must not save over it. The caller holds the lock.
  static std::optional<std::vector<int32_t>> ReadExisting(const std::string& path);

  // Replaces the file's whole content with `scores`, compact. A failure is logged as an error and
  // leaves the previous file as it was. The caller holds the lock.
  static bool Write(const std::string& path, const std::vector<int32_t>& scores);

  // Renames `path` to "<path>.damaged-N" for the smallest N whose name is free, never replacing
  // a file; the new name, or empty when the rename failed (and `error` says why).
  static std::string MoveAside(const std::string& path, std::string* error = nullptr);

 private:
  // Holds the lock while alive. When it cannot be taken (a folder this user may not write in, a
  // missing one) a warning says why and the caller goes on without it, as a lone game would.
  static std::unique_ptr<platform::FileLock::Held> Lock(const std::string& path);
};
