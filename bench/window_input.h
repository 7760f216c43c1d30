// Keys typed and pointer moves made into a program's window from outside, as
// a player makes them.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

struct WindowPoint {
  int x, y;  // from the window's top left corner
};

// Puts the pointer at `rest` in the visible window of process `pid` on
// `display`, and types `keys` (xdotool key names, each pressed and released)
// one by one. Throws std::runtime_error when it finds no such window.
void TypeInto(const std::string& display, pid_t pid, WindowPoint rest, const std::vector<std::string>& keys);

// Starts moving the pointer in that window from point to point of `points`,
// about a hundred moves a second, and returns at once: the moves go on while
// the caller measures, until the last point or until the returned process ends.
std::unique_ptr<ChildProcess> StartPointerMoves(const std::string& display, pid_t pid,
                                                const std::vector<WindowPoint>& points);
