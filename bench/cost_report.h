// The figures of the game beside those of the bare window, and the goals.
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
};

// Prints a table of medians with their ranges, then one line per goal.
void ReportCosts(const ProgramCosts& game, const ProgramCosts& bare, std::ostream& out);
