// What the finished window costs: starts the game and a bare SDL window of
// ours by turns on a virtual display of its own, and reports for both the
// time from spawn to first frame, the peak memory and the CPU use at idle.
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
// Memory and idling hardly vary, and each run lasts the whole idle plan.
constexpr int kIdleRuns = 5;

struct Subject {
  std::vector<std::string> command;
  ProgramCosts costs;
};

// The programs start in a scratch folder, so every path handed on is absolute.
std::string Absolute(const char* path) { return fs::absolute(path).string(); }

Subject SubjectOf(std::vector<std::string> command) {
  Subject subject;
  subject.costs.name = fs::path(command.at(0)).filename().string();
  subject.command = std::move(command);
  return subject;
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
    Subject game = SubjectOf({Absolute(argv[1])});
    Subject bare = SubjectOf({Absolute(argv[2]), Absolute(argv[4])});

    std::cout << "On Xvfb " << plan.display << ": " << kStartUpRuns << " start-ups of each after one to warm up, then "
              << kIdleRuns << " runs of each idling from " << plan.idleFrom.count() << " ms to "
              << (plan.idleFrom + plan.idleFor).count() << " ms after spawn.\n\n"
              << std::flush;
    // The first start of each fills the page and font caches for the others.
    ByTurns(1, game, bare, [&](Subject& s) { MeasureFirstFrameMs(s.command, plan); });
    ByTurns(kStartUpRuns, game, bare,
            [&](Subject& s) { s.costs.firstFrameMs.push_back(MeasureFirstFrameMs(s.command, plan)); });
    ByTurns(kIdleRuns, game, bare, [&](Subject& s) {
      const IdleFigures idle = MeasureIdle(s.command, plan);
      s.costs.peakResidentMiB.push_back(idle.peakResidentMiB);
      s.costs.idleCpuPercent.push_back(idle.cpuPercent);
      s.costs.idleWakeupsPerSecond.push_back(idle.wakeupsPerSecond);
    });
    ReportCosts(game.costs, bare.costs, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "window_cost_bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
