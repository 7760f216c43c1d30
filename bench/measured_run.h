// Runs of a program under measurement, each from its spawn to its end.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "window_input.h"

// Rounds of the game's window, over the reels and back over the coins, at
// a few pixels a move.
std::vector<WindowPoint> PointerRounds();

struct RunPlan {
  std::string display;  // X display to open the window on
  std::string probe;    // the first-frame probe library, preloaded into the program
  // From spawn: by then the first frame must be up and the game's title of
  // about 3.5 s over, so that what follows is idling.
  std::chrono::milliseconds idleFrom{5000};
  std::chrono::milliseconds idleFor{3000};
  // Where the pointer rests while keys are typed: over the middle reel,
  // where pointing chooses nothing.
  WindowPoint rest{157, 69};
  // After the idle the game leaves its title with Space; then both programs
  // have the pointer moved round the window, over the reels and the coins.
  std::vector<WindowPoint> motion = PointerRounds();
  std::chrono::milliseconds motionFor{3000};
  // Then Space presses the game's START. STOP is never pressed, so the reels
  // spin on; measured from when STOP 1 is armed and the dora drawn, so that
  // only the reels tick.
  std::chrono::milliseconds spinFrom{1500};
  std::chrono::milliseconds spinFor{3000};
  // A played game, from a high-score hall whose every score a finished game
  // beats: Space leaves the title, the menu shows its four pages in turn, and
  // then N and Space, over and over, play spins, results, the board, the
  // pun-hand list and the game-over panel until a name is entered and saved.
  std::string lowHighScores =
      "\"a\",\"b\",\"c\",\"d\",\"e\",\"0\",\"0\",\"0\",\"0\",\"0\","
      "\"99/01/01\",\"99/01/01\",\"99/01/01\",\"99/01/01\",\"99/01/01\"\r\n";
  std::vector<std::string> menuTour{"space", "m",     "space", "space", "Down",  "space", "space", "Down",
                                    "space", "space", "Down",  "space", "space", "Down",  "space"};
  std::vector<std::string> playKeys{"n", "space", "n", "space", "n", "space", "n", "space", "n", "space"};
  std::chrono::seconds mostPlay{300};
};

// What a program costs over one stretch of a run.
struct StretchFigures {
  double peakResidentMiB;  // since spawn
  double cpuPercent;       // of one core
  double wakeupsPerSecond;
};

struct UseFigures {
  StretchFigures idle;
  StretchFigures motion;
  std::optional<StretchFigures> spin;  // of the game
};

// Each throws std::runtime_error when the program shows no frame in time or
// does not end with status 0 when asked to.

// The time from spawn to first frame; the program is ended once it shows.
double MeasureFirstFrameMs(const std::vector<std::string>& command, const RunPlan& plan);
// Lets the program settle and idle, then moves the pointer over it; the
// game then leaves its title first and afterwards sets its reels spinning.
// Also throws when the input finds no window or does not reach it.
UseFigures MeasureUse(const std::vector<std::string>& command, const RunPlan& plan, bool isGame);
// The game's peak memory after a played game; throws when no name was saved in time.
double MeasurePlayedPeakMiB(const std::vector<std::string>& command, const RunPlan& plan);
