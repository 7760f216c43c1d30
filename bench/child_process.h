// A program started by the benchmark, never left running behind it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // Starts `argv` in `workDir` with the benchmark's environment, in which
  // each "NAME=value" of `settings` replaces NAME. A quiet child's output
  // goes to /dev/null; `keepFd` stays open in the child.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& settings,
               const std::string& workDir, bool quiet = false, int keepFd = -1);
  ~ChildProcess() { End(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool HasEnded();
  // Asks it to end with SIGTERM, kills it if it is still there a few
  // seconds later, and returns its wait status.
  int End();
  // Gives it `patience` to end by itself before End.
  int Await(std::chrono::milliseconds patience);

 private:
  bool EndsWithin(std::chrono::milliseconds patience);

  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};
