/*
 * Reads a process's CPU time, context switches and peak resident memory from outside it, through
 * its CPU clock and /proc. A reading that fails throws instead of returning zero.
 */
#include "process_readings.h"

#include <time.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// The number after `field` in a /proc status file; its unit is the file's.
std::int64_t StatusField(const std::filesystem::path& status, const std::string& field) {
  std::ifstream in(status);
  for (std::string line; std::getline(in, line);) {
    // Matching at the line's start keeps "voluntary_ctxt_switches:" from hitting the
    // "nonvoluntary" line. stoll skips the blanks and stops at the unit.
    if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
  }
  throw std::runtime_error("no " + field + " in " + status.string());
}

std::filesystem::path ProcOf(pid_t pid) { return std::filesystem::path("/proc") / std::to_string(pid); }

}  // namespace

std::int64_t CpuTimeNs(pid_t pid) {
  clockid_t clock;
  timespec t{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0) {
    throw std::runtime_error("cannot read the CPU time of process " + std::to_string(pid));
  }
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

std::int64_t ContextSwitches(pid_t pid) {
  std::int64_t total = 0;
  // A status file counts its own thread's switches only, hence the sum over the tasks.
  for (const auto& task : std::filesystem::directory_iterator(ProcOf(pid) / "task")) {
    total += StatusField(task.path() / "status", "voluntary_ctxt_switches:") +
             StatusField(task.path() / "status", "nonvoluntary_ctxt_switches:");
  }
  return total;
}

// VmHWM is in kB: 2048 becomes 2097152 bytes.
std::int64_t PeakResidentBytes(pid_t pid) { return StatusField(ProcOf(pid) / "status", "VmHWM:") * 1024; }
