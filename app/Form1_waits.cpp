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
  if (difference < -kSecondsPerDay / 2) {
    // The stamp lies late in one day and now early in the next: midnight.
    difference += kSecondsPerDay;
  } else if (difference < 0) {
    // The clock was set back. Counting on from a fresh stamp keeps the wait
    // from ending at once, and from waiting until the lost time comes round.
    Label1(0).caption = Label1(1).caption;
    difference = 0;
  }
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
