#include "window_keys.h"

#include <sys/wait.h>

#include <chrono>
#include <stdexcept>

#include "child_process.h"

namespace {

// Without a window manager the keyboard follows the pointer, so the pointer
// goes first. A key pressed again at once after its release looks like
// auto-repeat to SDL, which then drops the release: keys are typed apart.
constexpr const char* kPauseSeconds = "0.1";
constexpr std::chrono::seconds kPatience{5};

}  // namespace

void TypeInto(const std::string& display, pid_t pid, WindowPoint rest, const std::vector<std::string>& keys) {
  // One chain of xdotool commands: the window found by `search` is the %1 of
  // the next. This xdotool takes the word after the options for a name
  // pattern, so the empty one (any name, with --all: of that process) ends them.
  std::vector<std::string> argv{"xdotool",           "search", "--all", "--onlyvisible", "--pid",
                                std::to_string(pid), "--name", ""};
  argv.insert(argv.end(), {"mousemove", "--window", "%1", std::to_string(rest.x), std::to_string(rest.y)});
  for (const std::string& key : keys) argv.insert(argv.end(), {"sleep", kPauseSeconds, "key", key});
  ChildProcess xdotool(argv, {"DISPLAY=" + display}, "/");
  const int status = xdotool.Await(kPatience);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("xdotool could not type into the window of process " + std::to_string(pid));
  }
}
