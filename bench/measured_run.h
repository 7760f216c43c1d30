// Runs of a program under measurement, each from its spawn to its end.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "window_keys.h"

struct RunPlan {
  std::string display;  // X display to open the window on
  std::string probe;    // the first-frame probe library, preloaded into the program
  // From spawn: by then the first frame must be up and the game's title of
  // about 3.5 s over, so that what follows is idling.
  std::chrono::milliseconds idleFrom{5000};
  std::chrono::milliseconds idleFor{3000};
  // A spinning run goes on from its idle: Space leaves the title, Space again
  // presses START, with the pointer over the middle reel, where pointing
  // chooses nothing. STOP is never pressed, so the reels spin on.
  std::vector<std::string> spinKeys{"space", "space"};
  WindowPoint spinPointer{157, 69};
  // From START: by then STOP 1 is armed and the dora drawn, so that only the reels tick.
  std::chrono::milliseconds spinFrom{1500};
  std::chrono::milliseconds spinFor{3000};
};

// What a program costs over one stretch of a run.
struct StretchFigures {
  double peakResidentMiB;  // since spawn
  double cpuPercent;       // of one core
  double wakeupsPerSecond;
};

struct UseFigures {
  StretchFigures idle;
  std::optional<StretchFigures> spin;  // of a spinning run
};

// Each throws std::runtime_error when the program shows no frame in time or
// does not end with status 0 when asked to.

// The time from spawn to first frame; the program is ended once it shows.
double MeasureFirstFrameMs(const std::vector<std::string>& command, const RunPlan& plan);
// Lets the program settle and idle, then, if it `spins`, sets its reels
// spinning and lets them spin; then ends it. Also throws when the keys find
// no window or the reels do not spin.
UseFigures MeasureUse(const std::vector<std::string>& command, const RunPlan& plan, bool spins);
