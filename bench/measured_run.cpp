#include "measured_run.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "child_process.h"
#include "process_readings.h"

namespace {

namespace fs = std::filesystem;

// The probe stamps frames on CLOCK_MONOTONIC, so the runs are timed on it too.
std::int64_t MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

void SleepUntil(std::int64_t ns) {
  const timespec t{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

std::int64_t NsOf(std::chrono::milliseconds ms) { return std::chrono::nanoseconds(ms).count(); }

// The three reels tick together ten times a second, and each tick wakes the
// game at least once; a run that wakes less is not spinning.
constexpr double kLeastSpinWakeupsPerSecond = 8.0;

// Each run starts in an empty folder of its own: nothing that an earlier run
// left there changes what the program does, and nothing is left behind.
struct ScratchFolder {
  fs::path path;
  // Holds `files`, by name and contents.
  explicit ScratchFolder(const std::map<std::string, std::string>& files) {
    std::string pattern = (fs::temp_directory_path() / "window_cost.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path = pattern;
    for (const auto& [name, contents] : files) std::ofstream(path / name, std::ios::binary) << contents;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

std::string Describe(int status) {
  std::ostringstream text;
  if (WIFEXITED(status))
    text << "with status " << WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    text << "by signal " << WTERMSIG(status);
  return text.str();
}

// A program started with the probe and waited for until its first frame.
class ShownProgram {
 public:
  // The program starts in a folder that holds `files`.
  ShownProgram(const std::vector<std::string>& command, const RunPlan& plan,
               const std::map<std::string, std::string>& files = {})
      : name_(fs::path(command.at(0)).filename().string()),
        scratch_(files),
        stamp_(scratch_.path / "first_frame"),
        spawned_(MonotonicNs()),
        process_(command,
                 {"DISPLAY=" + plan.display, "SDL_VIDEODRIVER=x11", "LD_PRELOAD=" + plan.probe,
                  "FIRST_FRAME_FILE=" + stamp_.string()},
                 scratch_.path.string()),
        firstFrame_(WaitForStamp(spawned_ + NsOf(plan.idleFrom))) {}

  const std::string& Name() const { return name_; }
  double FirstFrameMs() const { return static_cast<double>(firstFrame_ - spawned_) / 1e6; }
  std::int64_t Spawned() const { return spawned_; }
  pid_t Pid() const { return process_.Pid(); }
  // The contents of a file in its folder, empty when there is none.
  std::string FileContents(const std::string& name) const {
    std::ifstream in(scratch_.path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void EndCleanly() {
    if (process_.HasEnded()) throw std::runtime_error(name_ + " ended by itself");
    const int status = process_.End();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw std::runtime_error(name_ + " ended " + Describe(status) + " when asked to quit");
    }
  }

 private:
  std::int64_t WaitForStamp(std::int64_t deadline) {
    for (;;) {
      std::ifstream in(stamp_);
      std::string line;
      // The probe writes the whole line at once; a line without its end is not there yet.
      if (std::getline(in, line) && !in.eof()) return std::stoll(line);
      if (process_.HasEnded()) throw std::runtime_error(name_ + " ended before its first frame");
      if (MonotonicNs() > deadline) throw std::runtime_error(name_ + " showed no frame in time");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::string name_;
  ScratchFolder scratch_;
  fs::path stamp_;
  std::int64_t spawned_;
  ChildProcess process_;
  std::int64_t firstFrame_;
};

double PeakResidentMiB(pid_t pid) { return static_cast<double>(PeakResidentBytes(pid)) / (1024.0 * 1024.0); }

// What the program costs over `length` from now.
StretchFigures MeasureStretch(pid_t pid, std::chrono::milliseconds length) {
  const std::int64_t cpuBefore = CpuTimeNs(pid);
  const std::int64_t switchesBefore = ContextSwitches(pid);
  const std::int64_t began = MonotonicNs();
  SleepUntil(began + NsOf(length));
  const std::int64_t cpuAfter = CpuTimeNs(pid);
  const std::int64_t switchesAfter = ContextSwitches(pid);
  const double seconds = static_cast<double>(MonotonicNs() - began) / 1e9;
  return StretchFigures{
      .peakResidentMiB = PeakResidentMiB(pid),
      .cpuPercent = static_cast<double>(cpuAfter - cpuBefore) / 1e9 / seconds * 100.0,
      .wakeupsPerSecond = static_cast<double>(switchesAfter - switchesBefore) / seconds,
  };
}

// Each motion event wakes the program; far fewer wakeups mean the moves did not reach it.
constexpr double kLeastMotionWakeupsPerSecond = 30.0;

StretchFigures MeasureMotion(const ShownProgram& program, const RunPlan& plan) {
  const auto mover = StartPointerMoves(plan.display, program.Pid(), plan.motion);
  // xdotool first finds the window.
  SleepUntil(MonotonicNs() + NsOf(std::chrono::milliseconds(300)));
  const StretchFigures motion = MeasureStretch(program.Pid(), plan.motionFor);
  if (mover->HasEnded()) throw std::runtime_error("the pointer's rounds ended before the measurement did");
  if (motion.wakeupsPerSecond < kLeastMotionWakeupsPerSecond) {
    std::ostringstream text;
    text << program.Name() << " woke " << motion.wakeupsPerSecond << " times a second under the pointer's moves, "
         << "fewer than " << kLeastMotionWakeupsPerSecond << ": the moves did not reach its window";
    throw std::runtime_error(text.str());
  }
  return motion;
}

StretchFigures MeasureSpin(const ShownProgram& program, const RunPlan& plan) {
  TypeInto(plan.display, program.Pid(), plan.rest, {"space"});
  SleepUntil(MonotonicNs() + NsOf(plan.spinFrom));
  const StretchFigures spin = MeasureStretch(program.Pid(), plan.spinFor);
  if (spin.wakeupsPerSecond < kLeastSpinWakeupsPerSecond) {
    std::ostringstream text;
    text << program.Name() << " is not spinning (" << spin.wakeupsPerSecond << " wakeups/s, fewer than "
         << kLeastSpinWakeupsPerSecond << "): the keys did not reach its window";
    throw std::runtime_error(text.str());
  }
  return spin;
}

}  // namespace

std::vector<WindowPoint> PointerRounds() {
  constexpr int kStep = 4, kLeft = 16, kRight = 280, kReels = 69, kCoins = 218;
  // Enough moves for the measurement and the time xdotool takes to start.
  constexpr int kRounds = 3;
  std::vector<WindowPoint> points;
  for (int round = 0; round < kRounds; ++round) {
    for (int x = kLeft; x < kRight; x += kStep) points.push_back({x, kReels});
    for (int y = kReels; y < kCoins; y += kStep) points.push_back({kRight, y});
    for (int x = kRight; x > kLeft; x -= kStep) points.push_back({x, kCoins});
    for (int y = kCoins; y > kReels; y -= kStep) points.push_back({kLeft, y});
  }
  return points;
}

double MeasureFirstFrameMs(const std::vector<std::string>& command, const RunPlan& plan) {
  ShownProgram program(command, plan);
  program.EndCleanly();
  return program.FirstFrameMs();
}

UseFigures MeasureUse(const std::vector<std::string>& command, const RunPlan& plan, bool isGame) {
  ShownProgram program(command, plan);
  SleepUntil(program.Spawned() + NsOf(plan.idleFrom));
  const StretchFigures idle = MeasureStretch(program.Pid(), plan.idleFor);
  if (isGame) TypeInto(plan.display, program.Pid(), plan.rest, {"space"});  // leaves the title for the table
  UseFigures use{.idle = idle, .motion = MeasureMotion(program, plan), .spin = std::nullopt};
  if (isGame) use.spin = MeasureSpin(program, plan);
  program.EndCleanly();
  return use;
}

double MeasurePlayedPeakMiB(const std::vector<std::string>& command, const RunPlan& plan) {
  ShownProgram program(command, plan, {{"high.nmx", plan.lowHighScores}});
  SleepUntil(program.Spawned() + NsOf(plan.idleFrom));
  TypeInto(plan.display, program.Pid(), plan.rest, plan.menuTour);
  const std::int64_t deadline = MonotonicNs() + NsOf(plan.mostPlay);
  while (program.FileContents("high.nmx") == plan.lowHighScores) {
    if (MonotonicNs() > deadline) throw std::runtime_error(program.Name() + " saved no name in time");
    TypeInto(plan.display, program.Pid(), plan.rest, plan.playKeys);
  }
  const double peak = PeakResidentMiB(program.Pid());
  program.EndCleanly();
  return peak;
}
