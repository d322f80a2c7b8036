// Emscripten's C library has no renameat2. The browser build runs on one thread and nothing else
// writes its file system, so "is the name free, then take it" cannot be raced there and gives the
// same answer as the kernel's atomic no-replace rename. Force-included in the browser build only.
#pragma once
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
static inline int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  if ((flags & RENAME_NOREPLACE) && faccessat(toDir, to, F_OK, 0) == 0) {
    errno = EEXIST;
    return -1;
  }
  return renameat(fromDir, from, toDir, to);
}
#endif
