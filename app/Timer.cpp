/*
 * Keeps each timer's next due time, which is empty while the timer is off, and lets the schedule
 * fire the earliest one.
 */
#include "app/Timer.h"

#include "platform/Platform.h"

namespace nagitama {

Timer::Timer(std::string name, const Platform& clock, int intervalMs, bool enabled)
    : name(std::move(name)), clock_(clock), intervalMs_(intervalMs) {
  SetEnabled(enabled);
}

void Timer::SetEnabled(bool on) {
  if (!on) {
    nextDue_.reset();
  } else if (!nextDue_) {
    // Reached only when the timer was off; enabling a running timer leaves its due time alone.
    nextDue_ = clock_.Milliseconds() + intervalMs_;
  }
}

void Timer::SetInterval(int ms) {
  intervalMs_ = ms;
  if (nextDue_) nextDue_ = clock_.Milliseconds() + intervalMs_;
}

void Timer::Fire(std::int64_t now) {
  if (!nextDue_) return;
  *nextDue_ += intervalMs_;
  // With interval 100, a tick due at 1000 but fired at 1350 is next due at 1450, not 1100.
  if (*nextDue_ <= now) *nextDue_ = now + intervalMs_;
  // Runs last, so the handler may stop the timer or change its interval.
  if (Tick) Tick();
}

Timer* TimerSchedule::EarliestDue() const {
  Timer* earliest = nullptr;
  for (Timer* timer : timers_) {
    // The strict comparison keeps the earlier timer on a tie.
    if (timer->Enabled() && (!earliest || *timer->NextDue() < *earliest->NextDue())) earliest = timer;
  }
  return earliest;
}

std::optional<std::int64_t> TimerSchedule::NextDue() const {
  const Timer* earliest = EarliestDue();
  return earliest ? earliest->NextDue() : std::nullopt;
}

bool TimerSchedule::FireOneDue(std::int64_t now) {
  Timer* earliest = EarliestDue();
  if (!earliest || *earliest->NextDue() > now) return false;
  earliest->Fire(now);
  return true;
}

}  // namespace nagitama
