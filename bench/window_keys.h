// Keys typed into a program's window from outside, as a player types them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct WindowPoint {
  int x, y;  // from the window's top left corner
};

// Puts the pointer at `rest` in the visible window of process `pid` on
// `display`, and types `keys` (xdotool key names, each pressed and released)
// one by one. Throws std::runtime_error when it finds no such window.
void TypeInto(const std::string& display, pid_t pid, WindowPoint rest, const std::vector<std::string>& keys);
