#include "cost_report.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <span>

namespace {

// The goals: start-up and peak memory within these factors of the bare
// window's; the memory goal holds after a played game too.
constexpr double kMostStartUpRatio = 1.2;
constexpr double kMostMemoryRatio = 1.15;
// Idling counts as the bare window's while it exceeds it by no more than
// this: 1.5 ms of CPU in a 3 s stretch, or one stray wakeup a second.
constexpr double kIdleCpuNoisePoints = 0.05;
constexpr double kIdleWakeupNoisePerSecond = 1.0;

using Figures = std::vector<double> ProgramCosts::*;

struct Spread {
  double median, least, most;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.front(), values.back()};
}

double Median(const ProgramCosts& program, Figures figures) { return SpreadOf(program.*figures).median; }

template <class... Args>
std::string Text(const char* format, Args... args) {
  std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, args...)), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}

struct Column {
  const char* heading;
  Figures figures;
  const char* spread;  // format of the median and range
};

constexpr Column kColumns[] = {
    {"first frame ms", &ProgramCosts::firstFrameMs, "%.1f (%.1f..%.1f)"},
    {"peak RSS MiB", &ProgramCosts::peakResidentMiB, "%.1f (%.1f..%.1f)"},
    {"idle CPU %", &ProgramCosts::idleCpuPercent, "%.3f (%.3f..%.3f)"},
    {"idle wakeups/s", &ProgramCosts::idleWakeupsPerSecond, "%.1f (%.1f..%.1f)"},
};

constexpr Column kMotionColumns[] = {
    {"motion CPU %", &ProgramCosts::motionCpuPercent, "%.3f (%.3f..%.3f)"},
    {"motion wakeups/s", &ProgramCosts::motionWakeupsPerSecond, "%.1f (%.1f..%.1f)"},
};

constexpr Column kPlayedColumns[] = {
    {"played peak RSS MiB", &ProgramCosts::playedPeakResidentMiB, "%.1f (%.1f..%.1f)"},
};

constexpr Column kSpinColumns[] = {
    {"spin peak RSS MiB", &ProgramCosts::spinPeakResidentMiB, "%.1f (%.1f..%.1f)"},
    {"spin CPU %", &ProgramCosts::spinCpuPercent, "%.3f (%.3f..%.3f)"},
    {"spin wakeups/s", &ProgramCosts::spinWakeupsPerSecond, "%.1f (%.1f..%.1f)"},
};

// A row of the table: a name and one cell per column.
void PrintRow(const std::string& name, const std::vector<std::string>& cells, std::ostream& out) {
  std::string row = Text("%-13s", name.c_str());
  for (const std::string& cell : cells) row += Text("%-25s", cell.c_str());
  row.erase(row.find_last_not_of(' ') + 1);
  out << row << '\n';
}

// The headings, then a row of medians and ranges per program; every program
// has as many runs as the first.
void PrintTable(std::span<const Column> columns, std::initializer_list<const ProgramCosts*> programs,
                std::ostream& out) {
  std::vector<std::string> headings, counts;
  for (const Column& column : columns) {
    headings.push_back(column.heading);
    counts.push_back(Text("median of %zu (min..max)", ((*programs.begin())->*column.figures).size()));
  }
  PrintRow("", headings, out);
  PrintRow("", counts, out);
  for (const ProgramCosts* program : programs) {
    std::vector<std::string> cells;
    for (const Column& column : columns) {
      const Spread s = SpreadOf(program->*column.figures);
      cells.push_back(Text(column.spread, s.median, s.least, s.most));
    }
    PrintRow(program->name, cells, out);
  }
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

void ReportAgainstBare(const ProgramCosts& game, const ProgramCosts& bare, std::ostream& out) {
  PrintTable(kColumns, {&game, &bare}, out);
  const double startUp = Median(game, &ProgramCosts::firstFrameMs) / Median(bare, &ProgramCosts::firstFrameMs);
  const double memory = Median(game, &ProgramCosts::peakResidentMiB) / Median(bare, &ProgramCosts::peakResidentMiB);
  const double cpu = Median(game, &ProgramCosts::idleCpuPercent) - Median(bare, &ProgramCosts::idleCpuPercent);
  const double wakeups =
      Median(game, &ProgramCosts::idleWakeupsPerSecond) - Median(bare, &ProgramCosts::idleWakeupsPerSecond);
  PrintRow("game/bare",
           {Text("%.2fx", startUp), Text("%.2fx", memory), Text("%+.3f points", cpu), Text("%+.1f", wakeups)}, out);
  out << '\n';

  out << Text("start-up within %.2fx of the bare window: %s (%.2fx)\n", kMostStartUpRatio,
              Verdict(startUp <= kMostStartUpRatio), startUp);
  out << Text("peak memory within %.2fx of the bare window: %s (%.2fx)\n", kMostMemoryRatio,
              Verdict(memory <= kMostMemoryRatio), memory);
  out << Text(
      "idle CPU indistinguishable from the bare window: %s (%+.3f points, %+.1f wakeups/s; "
      "noise allowed: %.3f points, %.1f wakeups/s)\n",
      Verdict(cpu <= kIdleCpuNoisePoints && wakeups <= kIdleWakeupNoisePerSecond), cpu, wakeups, kIdleCpuNoisePoints,
      kIdleWakeupNoisePerSecond);
}

// Beside the game's own idle, as the bare window has no reels to spin.
void ReportSpin(const ProgramCosts& game, std::ostream& out) {
  PrintTable(kSpinColumns, {&game}, out);
  const double spinMemory =
      Median(game, &ProgramCosts::spinPeakResidentMiB) - Median(game, &ProgramCosts::peakResidentMiB);
  const double spinCpu = Median(game, &ProgramCosts::spinCpuPercent) - Median(game, &ProgramCosts::idleCpuPercent);
  const double spinWakeups =
      Median(game, &ProgramCosts::spinWakeupsPerSecond) - Median(game, &ProgramCosts::idleWakeupsPerSecond);
  PrintRow("above idle", {Text("%+.1f", spinMemory), Text("%+.3f points", spinCpu), Text("%+.1f", spinWakeups)}, out);
  out << '\n';
  out << Text("a spin costs above idle: %+.3f points of one core, %+.1f wakeups/s, %+.1f MiB of peak memory\n", spinCpu,
              spinWakeups, spinMemory);
}

// Both under the same pointer moves: what the game's handling of them costs
// beyond what SDL's handing them over does.
void ReportMotion(const ProgramCosts& game, const ProgramCosts& bare, std::ostream& out) {
  PrintTable(kMotionColumns, {&game, &bare}, out);
  const double cpu = Median(game, &ProgramCosts::motionCpuPercent) / Median(bare, &ProgramCosts::motionCpuPercent);
  const double wakeups =
      Median(game, &ProgramCosts::motionWakeupsPerSecond) / Median(bare, &ProgramCosts::motionWakeupsPerSecond);
  PrintRow("game/bare", {Text("%.2fx", cpu), Text("%.2fx", wakeups)}, out);
  out << '\n';
  out << Text("pointer moves round the window cost the game %.3f points of one core, the bare window %.3f (%.2fx)\n",
              Median(game, &ProgramCosts::motionCpuPercent), Median(bare, &ProgramCosts::motionCpuPercent), cpu);
}

// After spins, result panels, the menu's four pages, the board, the pun-hand
// list and a name entry, beside the bare window's idle.
void ReportPlayed(const ProgramCosts& game, const ProgramCosts& bare, std::ostream& out) {
  PrintTable(kPlayedColumns, {&game}, out);
  const double memory =
      Median(game, &ProgramCosts::playedPeakResidentMiB) / Median(bare, &ProgramCosts::peakResidentMiB);
  PrintRow("game/bare", {Text("%.2fx", memory)}, out);
  out << '\n';
  out << Text("peak memory after a played game within %.2fx of the bare window: %s (%.2fx)\n", kMostMemoryRatio,
              Verdict(memory <= kMostMemoryRatio), memory);
}

}  // namespace

void ReportCosts(const ProgramCosts& game, const ProgramCosts& bare, std::ostream& out) {
  ReportAgainstBare(game, bare, out);
  out << '\n';
  ReportMotion(game, bare, out);
  out << '\n';
  ReportSpin(game, out);
  out << '\n';
  ReportPlayed(game, bare, out);
}
