// Runs of a program under measurement, each from its spawn to its end.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct RunPlan {
  std::string display;  // X display to open the window on
  std::string probe;    // the first-frame probe library, preloaded into the program
  // From spawn: by then the first frame must be up and the game's title of
  // about 3.5 s over, so that what follows is idling.
  std::chrono::milliseconds idleFrom{5000};
  std::chrono::milliseconds idleFor{3000};
};

struct IdleFigures {
  double peakResidentMiB;
  double cpuPercent;  // of one core
  double wakeupsPerSecond;
};

// Each throws std::runtime_error when the program shows no frame in time or
// does not end with status 0 when asked to.

// The time from spawn to first frame; the program is ended once it shows.
double MeasureFirstFrameMs(const std::vector<std::string>& command, const RunPlan& plan);
// Lets the program settle and idle, then ends it.
IdleFigures MeasureIdle(const std::vector<std::string>& command, const RunPlan& plan);
