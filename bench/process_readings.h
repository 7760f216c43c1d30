// What the kernel counts for a running process, read from outside it.
#pragma once

#include <sys/types.h>

#include <cstdint>

// CPU time of all its threads, user and system, in nanoseconds.
std::int64_t CpuTimeNs(pid_t pid);
// Times any of its threads went to sleep or was preempted: each one a wakeup
// to follow, so a program that truly waits adds none.
std::int64_t ContextSwitches(pid_t pid);
// The most memory it has held resident so far (VmHWM), in bytes.
std::int64_t PeakResidentBytes(pid_t pid);
