// The figures of the game beside those of the bare window, and the goals;
// then what the game's spinning reels cost.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// One figure per run for each column.
struct ProgramCosts {
  std::string name;
  std::vector<double> firstFrameMs;
  std::vector<double> peakResidentMiB;
  std::vector<double> idleCpuPercent;  // of one core
  std::vector<double> idleWakeupsPerSecond;
  // Of the runs that spin, after their idle: the game's alone.
  std::vector<double> spinPeakResidentMiB;
  std::vector<double> spinCpuPercent;  // of one core
  std::vector<double> spinWakeupsPerSecond;
};

// Prints a table of medians with their ranges, then one line per goal; then
// the game's spin figures and how far they exceed its idle ones.
void ReportCosts(const ProgramCosts& game, const ProgramCosts& bare, std::ostream& out);
