#pragma once

#include <sys/types.h>

namespace probe {

// CPU time the process (all its threads) has used so far, user and system, from /proc/<pid>/stat.
double CpuSeconds(pid_t pid);
// A "Vm..." or "Rss..." line of /proc/<pid>/status in kibibytes, e.g. "VmHWM" (the peak resident
// memory so far); -1 when unreadable.
long StatusKiB(pid_t pid, const char* field);
// Wall-clock seconds on a steady clock.
double Now();

}  // namespace probe
