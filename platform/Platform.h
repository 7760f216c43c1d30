// Everything the game needs of the machine it runs on. The game reaches the
// window system, the clock, the random generator and the file system only
// through this interface, so all of its rules run headless in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/Controls.h"
#include "platform/FileContents.h"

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

  // The data files by bare name in the current folder, as the bytes on disk.
  // Reading gives a regular file's first line without its line end, or
  // nothing when there is none to read, and never waits on a pipe or a
  // device. Replacing writes every file out in full before it replaces any,
  // then replaces them in the order given; a file not replaced keeps its old
  // bytes, whatever fails, also when the process dies in the middle. Tells
  // whether all of them were replaced.
  virtual std::optional<std::string> ReadFirstLine(const std::string& bareName) = 0;
  virtual bool ReplaceFiles(std::span<const FileContents> files) = 0;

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
