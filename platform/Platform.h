// Everything the game needs of the machine it runs on. The game reaches the
// window system, the clock, the random generator and the file system only
// through this interface, so all of its rules run headless in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Controls.h"

namespace nagitama {

class Platform {
 public:
  virtual ~Platform() = default;

  // Clock. The time of day to the whole second ("HH:MM:SS") and today's date
  // ("YY/MM/DD"), both as text; a steady millisecond count for the timers.
  virtual std::string TimeOfDay() const = 0;
  virtual std::string Today() const = 0;
  virtual std::int64_t Milliseconds() const = 0;
  // Whole seconds from one time-of-day text to another, the later minus the
  // earlier; negative when the later one lies past midnight.
  int SecondsBetween(const std::string& earlier, const std::string& later) const;

  // Random numbers: fold the clock into the generator, then take a uniform
  // value in [0, 1).
  virtual void ReseedFromClock() = 0;
  virtual double NextUniform() = 0;

  // Text files by bare name in the current folder, converted between the
  // game's UTF-8 and code page 932 on the way. Reading gives nothing when the
  // file cannot be read; writing replaces the file whole and tells success.
  virtual std::optional<std::string> ReadTextFile(const std::string& bareName) = 0;
  virtual bool WriteTextFile(const std::string& bareName, const std::string& utf8) = 0;

  // Screen and window: sizes in one unit, and the window's outer top-left.
  virtual Size ScreenSize() const = 0;
  virtual Size WindowOuterSize() const = 0;
  virtual void MoveWindow(int left, int top) = 0;

  // A movement loop has taken one step: show it before the next.
  virtual void ShowMovementStep() = 0;

  // Unload the window and end the process at once.
  virtual void EndProgram() = 0;
};

}  // namespace nagitama
