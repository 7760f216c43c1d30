// Runs the seeded monkey over one seed or a range of seeds and reports each
// broken invariant with a command that replays it.
//
//   monkey [--seed N | --seeds FIRST-LAST] [--events N] [--progress N] [--trace]
//
// Every seed plays --events events (each seed stops at its first broken
// invariant); --progress prints a line every N events of a seed, --trace
// every event. The exit status is 1 when any invariant broke.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "tests/monkey/Monkey.h"
#include "tests/monkey/StateReport.h"

namespace {

using namespace nagitama::monkey;

// With no options, seed 1 plays 100000 events; a progress of 0 prints no progress lines.
struct Options {
  unsigned long firstSeed = 1, lastSeed = 1;
  long events = 100000;
  long progress = 0;
  bool trace = false;
};

// Status 2 sets a wrong command line apart from a broken invariant, which gives 1. Because this
// does not return, Parse can use its value and dash pointers after the checks without an else.
[[noreturn]] void Usage(const char* program) {
  std::cerr << "usage: " << program << " [--seed N | --seeds FIRST-LAST] [--events N] [--progress N] [--trace]\n";
  std::exit(2);
}

// Reads the arguments from left to right, so a later option overrides an earlier one. --trace
// stands alone; the other options take the argument after them as their value.
Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--trace") {
      options.trace = true;
      continue;
    }
    // An unknown option in the last place, such as a lone --help, ends here too, before its name
    // is looked at.
    if (!value) Usage(argv[0]);
    ++i;
    if (arg == "--seed") {
      // A single seed is a range of one, so main needs no separate path for it.
      options.firstSeed = options.lastSeed = std::stoul(value);
    } else if (arg == "--seeds") {
      const char* dash = std::strchr(value, '-');
      if (!dash) Usage(argv[0]);
      // The first number is the text before the dash and the last is what follows it: "3-10" gives
      // "3" and "10".
      options.firstSeed = std::stoul(std::string(value, dash));
      options.lastSeed = std::stoul(dash + 1);
    } else if (arg == "--events") {
      options.events = std::stol(value);
    } else if (arg == "--progress") {
      options.progress = std::stol(value);
    } else {
      Usage(argv[0]);
    }
  }
  // Refuses a reversed range such as 9-3, over which main's loop would play no seed, and an event
  // count below 1, with which a seed would pass without having played.
  if (options.lastSeed < options.firstSeed || options.events < 1) Usage(argv[0]);
  return options;
}

// The wall clock serves the speed figures only; no choice of the monkey reads it.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
long PerSecond(long events, double seconds) { return static_cast<long>(static_cast<double>(events) / seconds); }

// Prints one break: the invariant, the state, the files that did not read back, and the events
// that led to it, in the order in which the violation holds them.
void Report(const char* program, unsigned long seed, const Violation& v) {
  std::cout << "seed " << seed << ", event " << v.event << ": invariant " << v.invariant->name << " broken\n"
            << "  " << v.invariant->message << "\n"
            << "  state: " << v.state << "\n";
  for (const std::string& file : v.filesNotReadBack) std::cout << "  not read back as saved: " << file << "\n";
  std::cout << "  last events:\n";
  for (const std::string& line : v.lastEvents) std::cout << "    " << line << "\n";
  // A seed plays the same events each time, so playing up to the break is enough: a break at event
  // 512 of seed 7 gives "--seed 7 --events 512".
  std::cout << "  replay: " << program << " --seed " << seed << " --events " << v.event << "\n";
}

// Adds one seed's counts to the running total, element by element. Both sides are of the same
// type, and the bounds come from seen.
void AddTo(Coverage& total, const Coverage& seen) {
  total.games += seen.games;
  for (std::size_t k = 0; k < seen.phasesEntered.size(); ++k) total.phasesEntered[k] += seen.phasesEntered[k];
  for (std::size_t k = 0; k < seen.saves.size(); ++k) total.saves[k] += seen.saves[k];
  total.payoutLimits += seen.payoutLimits;
  for (std::size_t k = 0; k < seen.handRecords.size(); ++k) total.handRecords[k] += seen.handRecords[k];
}

void PrintCoverage(const Coverage& c) {
  std::cout << "games " << c.games << ", payout limits " << c.payoutLimits << "; phases entered:";
  for (std::size_t k = 0; k < c.phasesEntered.size(); ++k) {
    // The index into phasesEntered is the phase's own number, so the cast gives back the phase
    // that was counted.
    std::cout << " " << PhaseName(static_cast<nagitama::GamePhase>(k)) << " " << c.phasesEntered[k];
  }
  // The names stand in the order of the indices of c.saves, and there must be one for each
  // element; a new file needs its name here as well.
  const char* files[] = {"high.nmx", "yakuman.nmx", "kakusi.nmx", "goroyaku.nmx"};
  std::cout << "; saves:";
  for (std::size_t k = 0; k < c.saves.size(); ++k) std::cout << " " << files[k] << " " << c.saves[k];
  std::cout << "; hand-record entries by row:";
  for (const long entries : c.handRecords) std::cout << " " << entries;
  std::cout << "\n";
}

}  // namespace

// Plays the seeds one after another, each with a new Monkey, so a break ends its own seed while
// the rest still run. The events and the coverage of broken seeds count in the totals too.
int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  long played = 0;
  int broken = 0;
  Coverage total;
  for (unsigned long seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
    Monkey monkey(seed, options.trace ? &std::cout : nullptr);
    const auto seedStart = std::chrono::steady_clock::now();
    // Without --progress one chunk is the whole run. With --progress 30000 and 100000 events,
    // PlayUntil is called with 30000, 60000, 90000 and then 100000, where the minimum cuts the
    // last chunk short.
    const long chunk = options.progress > 0 ? options.progress : options.events;
    std::optional<Violation> violation;
    while (!violation && monkey.EventsPlayed() < options.events) {
      // PlayUntil takes the total to reach and not a number of further events, hence the sum with
      // the events already played.
      violation = monkey.PlayUntil(std::min(options.events, monkey.EventsPlayed() + chunk));
      if (options.progress > 0) {
        // std::endl flushes, so a long run shows its progress at once even when the output goes to
        // a file or a pipe.
        std::cout << "seed " << seed << ": " << monkey.EventsPlayed() << " events, "
                  << PerSecond(monkey.EventsPlayed(), SecondsSince(seedStart)) << " events/s" << std::endl;
      }
    }
    played += monkey.EventsPlayed();
    AddTo(total, monkey.Seen());
    if (violation) {
      ++broken;
      Report(argv[0], seed, *violation);
    } else {
      std::cout << "seed " << seed << ": " << monkey.EventsPlayed() << " events in " << monkey.Seen().games
                << " games, every invariant held\n";
    }
  }
  const double seconds = SecondsSince(start);
  std::cout << "monkey: " << played << " events over " << (options.lastSeed - options.firstSeed + 1) << " seeds in "
            << seconds << " s (" << PerSecond(played, seconds) << " events/s); " << broken
            << " seeds broke an invariant\n";
  PrintCoverage(total);
  return broken == 0 ? 0 : 1;
}
