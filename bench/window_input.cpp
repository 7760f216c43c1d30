#include "window_input.h"

#include <sys/wait.h>

#include <chrono>
#include <stdexcept>

namespace {

// Without a window manager the keyboard follows the pointer, so the pointer
// goes first. A key pressed again at once after its release looks like
// auto-repeat to SDL, which then drops the release: keys are typed apart.
constexpr const char* kKeyPauseSeconds = "0.1";
constexpr const char* kMovePauseSeconds = "0.01";
constexpr std::chrono::seconds kPatience{5};

// The start of a chain of xdotool commands on the window of `pid`: the window
// found by `search` is the %1 of the next. This xdotool takes the word after
// the options for a name pattern, so the empty one (any name, with --all: of
// that process) ends them.
std::vector<std::string> OnTheWindowOf(pid_t pid) {
  return {"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", ""};
}

void MoveTo(std::vector<std::string>& argv, WindowPoint point) {
  argv.insert(argv.end(), {"mousemove", "--window", "%1", std::to_string(point.x), std::to_string(point.y)});
}

}  // namespace

void TypeInto(const std::string& display, pid_t pid, WindowPoint rest, const std::vector<std::string>& keys) {
  std::vector<std::string> argv = OnTheWindowOf(pid);
  MoveTo(argv, rest);
  for (const std::string& key : keys) argv.insert(argv.end(), {"sleep", kKeyPauseSeconds, "key", key});
  ChildProcess xdotool(argv, {"DISPLAY=" + display}, "/");
  const int status = xdotool.Await(kPatience + std::chrono::milliseconds(200 * keys.size()));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("xdotool could not type into the window of process " + std::to_string(pid));
  }
}

std::unique_ptr<ChildProcess> StartPointerMoves(const std::string& display, pid_t pid,
                                                const std::vector<WindowPoint>& points) {
  std::vector<std::string> argv = OnTheWindowOf(pid);
  for (const WindowPoint& point : points) {
    MoveTo(argv, point);
    argv.insert(argv.end(), {"sleep", kMovePauseSeconds});
  }
  return std::make_unique<ChildProcess>(argv, std::vector<std::string>{"DISPLAY=" + display}, "/");
}
