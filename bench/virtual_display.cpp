/*
 * Starts Xvfb as a child process and learns through a pipe which display number it picked, the
 * name that clients then connect to.
 */
#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Bounds the wait for each byte, not for the whole number.
constexpr int kStartTimeoutMs = 10000;

// Xvfb writes its display number to this pipe once it accepts clients.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd ready{fd, POLLIN, 0};
  char c;
  while (poll(&ready, 1, kStartTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  try {
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "800x600x24",
                                 "-nolisten", "tcp"},
        std::vector<std::string>{}, "/", true, pipeFds[1]);
  } catch (...) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    throw;
  }
  // With this copy closed, an Xvfb that exits early ends the read at once instead of after the
  // timeout.
  close(pipeFds[1]);
  const std::string number = ReadDisplayNumber(pipeFds[0]);
  close(pipeFds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  // A number read as "1" becomes ":1", the form DISPLAY takes.
  name_ = ":" + number;
}
