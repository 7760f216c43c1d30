// The figures of the game beside those of the bare window, and the goals;
// then what pointer moves cost both, what the game's spinning reels cost,
// and the game's peak memory after a played game.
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
  // Of the runs that move the pointer round the window, after their idle.
  std::vector<double> motionCpuPercent;  // of one core
  std::vector<double> motionWakeupsPerSecond;
  // Of the runs that spin, after their idle: the game's alone.
  std::vector<double> spinPeakResidentMiB;
  std::vector<double> spinCpuPercent;  // of one core
  std::vector<double> spinWakeupsPerSecond;
  // Of the runs that play a game through: the game's alone.
  std::vector<double> playedPeakResidentMiB;
};

// Prints a table of medians with their ranges, then one line per goal; then
// the pointer moves' figures of both, the game's spin figures and how far
// they exceed its idle ones, and its peak memory after play against the goal.
void ReportCosts(const ProgramCosts& game, const ProgramCosts& bare, std::ostream& out);
