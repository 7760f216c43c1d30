// The window's periodic timers, scheduled on the game's own millisecond clock
// so that tests can move time by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nagitama {

class Platform;

class Timer {
 public:
  Timer(std::string name, const Platform& clock, int intervalMs, bool enabled);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return nextDue_.has_value(); }
  // Switched on, the first tick comes one interval later; switched off, no
  // further tick comes, not even one that was already due.
  void SetEnabled(bool on);
  int Interval() const { return intervalMs_; }
  // A running timer starts counting the new interval from now.
  void SetInterval(int ms);

  std::optional<std::int64_t> NextDue() const { return nextDue_; }
  // Schedules the next tick, then runs the handler. A tick that comes late
  // does not bring a burst of catch-up ticks after it.
  void Fire(std::int64_t now);

  const std::string name;
  std::function<void()> Tick;

 private:
  const Platform& clock_;
  int intervalMs_;
  std::optional<std::int64_t> nextDue_;
};

// Runs a set of timers in the order in which they fall due.
class TimerSchedule {
 public:
  explicit TimerSchedule(std::vector<Timer*> timers) : timers_(std::move(timers)) {}
  std::optional<std::int64_t> NextDue() const;
  // Fires the timer that fell due first (ties in set order); false if none is due.
  bool FireOneDue(std::int64_t now);

 private:
  Timer* EarliestDue() const;
  std::vector<Timer*> timers_;
};

}  // namespace nagitama
