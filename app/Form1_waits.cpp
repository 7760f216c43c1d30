// The clock stamps, the timed wait of the one-second timers, and the random draw.
#include <algorithm>
#include <limits>

#include "app/Form1.h"
#include "platform/ClockText.h"

namespace nagitama {

void Form1::StampStartTime() { Label1(0).caption = platform.TimeOfDay(); }

bool Form1::TimedWaitIsOver(Timer& timer, int seconds) {
  Label1(1).caption = platform.TimeOfDay();
  int difference = platform.SecondsBetween(Label1(0).caption, Label1(1).caption);
  // A wait that spans midnight sees the clock go back a day.
  if (difference < 0) difference += kSecondsPerDay;
  const auto elapsedSeconds =
      static_cast<std::int16_t>(std::min(difference, int{std::numeric_limits<std::int16_t>::max()}));
  if (elapsedSeconds < seconds) return false;
  timer.SetEnabled(false);
  return true;
}

int Form1::DrawUniform(int n) {
  platform.ReseedFromClock();
  const int k = static_cast<int>(platform.NextUniform() * n);
  return std::clamp(k, 0, n - 1);
}

}  // namespace nagitama
