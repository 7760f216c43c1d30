// What the finished window costs: starts the game and a bare SDL window of
// ours by turns on a virtual display of its own, and reports for both the
// time from spawn to first frame, the peak memory and the CPU use at idle,
// and the CPU use while the pointer moves round the window; then, for the
// game alone, the CPU use and peak memory while its reels spin, and its peak
// memory after a game played through.
//
// Usage: window_cost_bench GAME BARE_WINDOW FIRST_FRAME_PROBE PICTURE.bmp
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "cost_report.h"
#include "measured_run.h"
#include "virtual_display.h"

namespace {

namespace fs = std::filesystem;

// Start-up varies by a third from run to run on a busy machine, so it takes
// many runs for its median to settle; each costs a fraction of a second.
constexpr int kStartUpRuns = 25;
// Memory, idling and spinning hardly vary, and each run lasts the whole plan.
constexpr int kIdleRuns = 5;
// A played game takes up to a minute or two, and its memory varies little.
constexpr int kPlayedRuns = 3;

struct Subject {
  std::vector<std::string> command;
  bool isGame;  // has a title to leave and reels to spin
  ProgramCosts costs;
};

// The programs start in a scratch folder, so every path handed on is absolute.
std::string Absolute(const char* path) { return fs::absolute(path).string(); }

Subject SubjectOf(std::vector<std::string> command, bool isGame) {
  Subject subject;
  subject.costs.name = fs::path(command.at(0)).filename().string();
  subject.command = std::move(command);
  subject.isGame = isGame;
  return subject;
}

void Record(const UseFigures& use, ProgramCosts& costs) {
  costs.peakResidentMiB.push_back(use.idle.peakResidentMiB);
  costs.idleCpuPercent.push_back(use.idle.cpuPercent);
  costs.idleWakeupsPerSecond.push_back(use.idle.wakeupsPerSecond);
  costs.motionCpuPercent.push_back(use.motion.cpuPercent);
  costs.motionWakeupsPerSecond.push_back(use.motion.wakeupsPerSecond);
  if (!use.spin) return;
  costs.spinPeakResidentMiB.push_back(use.spin->peakResidentMiB);
  costs.spinCpuPercent.push_back(use.spin->cpuPercent);
  costs.spinWakeupsPerSecond.push_back(use.spin->wakeupsPerSecond);
}

// Which goes first changes every turn, so that neither gains from the other's leavings.
template <class Measure>
void ByTurns(int turns, Subject& game, Subject& bare, Measure measure) {
  for (int turn = 0; turn < turns; ++turn) {
    measure(turn % 2 ? bare : game);
    measure(turn % 2 ? game : bare);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: window_cost_bench GAME BARE_WINDOW FIRST_FRAME_PROBE PICTURE.bmp\n";
    return 2;
  }
  try {
    const VirtualDisplay display;
    const RunPlan plan{.display = display.Name(), .probe = Absolute(argv[3])};
    Subject game = SubjectOf({Absolute(argv[1])}, true);
    Subject bare = SubjectOf({Absolute(argv[2]), Absolute(argv[4])}, false);

    std::cout << "On Xvfb " << plan.display << ": " << kStartUpRuns << " start-ups of each after one to warm up, then "
              << kIdleRuns << " runs of each idling from " << plan.idleFrom.count() << " ms to "
              << (plan.idleFrom + plan.idleFor).count() << " ms after spawn, then under " << plan.motionFor.count()
              << " ms of pointer moves round the window (the game's title left first); the game's then spinning its "
              << "reels, measured from " << plan.spinFrom.count() << " ms to " << (plan.spinFrom + plan.spinFor).count()
              << " ms after START; then " << kPlayedRuns << " games played through to a saved name.\n\n"
              << std::flush;
    // The first start of each fills the page and font caches for the others.
    ByTurns(1, game, bare, [&](Subject& s) { MeasureFirstFrameMs(s.command, plan); });
    ByTurns(kStartUpRuns, game, bare,
            [&](Subject& s) { s.costs.firstFrameMs.push_back(MeasureFirstFrameMs(s.command, plan)); });
    ByTurns(kIdleRuns, game, bare, [&](Subject& s) { Record(MeasureUse(s.command, plan, s.isGame), s.costs); });
    for (int run = 0; run < kPlayedRuns; ++run) {
      game.costs.playedPeakResidentMiB.push_back(MeasurePlayedPeakMiB(game.command, plan));
    }
    ReportCosts(game.costs, bare.costs, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "window_cost_bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
