// A seeded monkey: from one seed, a stream of random events played on the
// fake platform through the game's own event routing, with every invariant
// checked after every input and every timer tick. When the program ends, a
// new game starts over the same folder, so the files carry over. The same
// seed always plays the same events: nothing here reads the wall clock or
// draws a number but from the seed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/monkey/Invariants.h"
#include "tests/monkey/Random.h"
#include "tests/monkey/RepeatingDraws.h"
#include "tests/monkey/SavedRecords.h"
#include "tests/support/Player.h"

namespace nagitama::monkey {

struct Violation {
  long event;
  const Invariant* invariant;
  std::string state;
  std::vector<std::string> filesNotReadBack;
  std::vector<std::string> lastEvents;  // oldest first, the breaking one last
};

// What a run reached, to show that play gets everywhere.
struct Coverage {
  long games = 0;
  std::array<long, 15> phasesEntered{};  // by phase value, Idle to PayoutLimitWait
  std::array<long, 4> saves{};           // by RecordFileIndex
  long payoutLimits = 0;                 // times the payout-limit wait began
  std::array<long, 8> handRecords{};     // entries into the hand-record hall, by row
};

class Monkey {
 public:
  // With a trace, every event is written there as it is played.
  explicit Monkey(std::uint64_t seed, std::ostream* trace = nullptr);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Plays on until event `last` has been played or an invariant breaks;
  // after a break nothing more is played.
  std::optional<Violation> PlayUntil(long last);
  long EventsPlayed() const { return number_; }
  const Coverage& Seen() const { return coverage_; }

  enum class Kind {
    Move,
    Press,
    Release,
    Click,
    KeyDown,
    KeyUp,
    KeyTap,
    KeyTakenByInputMethod,
    TypeText,
    TypeKeys,
    Compose,
    Wait,
    CloseBox,
    BetAll
  };
  struct Event {
    long number = 0;
    Kind kind = Kind::Wait;
    int x = 0, y = 0, button = 0, key = 0, ms = 0;
    int caret = 0, selected = 0;  // of a composition
    std::string text;
    std::string control;   // what the point was chosen on, if anything
    std::string hit;       // the topmost control there when the event came
    bool newGame = false;  // the program had ended: a new game started first
  };

 private:
  void StartGame();
  void Choose(Event& event);
  void ChooseTarget(Event& event);
  const Control* PickControl(bool visibleOnly);
  void Play(const Event& event);
  void Wait(int ms);
  // Runs one input, or the timer ticks due at one moment, then checks.
  template <class Input>
  bool Step(Input input);
  bool Check(bool movementLoopRanAway, int filesWritten);
  std::vector<RecordFileIndex> SavesJustMade() const;
  std::vector<std::string> LastEvents() const;

  Random random_;
  std::ostream* trace_;
  std::string folder_;
  SavedRecords saved_;
  bool firstGame_ = true;
  std::unique_ptr<RepeatingDraws> draws_;
  std::unique_ptr<testing::Player> player_;
  bool betsEverything_ = false;
  std::vector<const Control*> controls_;
  std::vector<const Image*> boardSlots_;
  std::vector<const Control*> scratch_;
  GamePhase lastPhase_ = GamePhase::Title;
  bool lastPayoutLimit_ = false;
  std::vector<std::string> filesNotReadBack_;
  long number_ = 0;
  std::array<Event, 12> recent_;
  std::optional<Violation> violation_;
  Coverage coverage_;
};

}  // namespace nagitama::monkey
