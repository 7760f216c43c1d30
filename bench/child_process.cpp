/*
 * Spawns a program with a changed environment and folder, then polls it until its wait status is
 * collected. HasEnded does the polling and keeps the result in reaped_ and status_; EndsWithin
 * repeats it up to a deadline. Await goes through EndsWithin and then End, which sends signals
 * only while the child is unreaped, so a second End just returns the stored status.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// How long a child may take to close after SIGTERM (SDL turns it into a quit
// event) before it is killed.
constexpr std::chrono::seconds kGrace{5};

// "A=b=c" gives "A"; without '=' find returns npos and the whole string is the name.
std::string NameOf(const std::string& setting) { return setting.substr(0, setting.find('=')); }

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string name = NameOf(*entry);
    const bool replaced =
        std::any_of(settings.begin(), settings.end(), [&](const std::string& s) { return NameOf(s) == name; });
    if (!replaced) environment.emplace_back(*entry);
  }
  environment.insert(environment.end(), settings.begin(), settings.end());
  return environment;
}

// The pointers borrow from `strings`, which must outlive them unchanged; the closing null marks
// the end for posix_spawnp.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& settings,
                           const std::string& workDir, bool quiet, int keepFd) {
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = EnvironmentWith(settings);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Must follow the open, so that stderr copies the redirected stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  // Everything the benchmark opens is close-on-exec; this one is meant to be inherited.
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  const int error = posix_spawnp(&pid_, args[0].c_str(), &actions, nullptr, PointersTo(args).data(),
                                 PointersTo(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error instead of setting errno. Throwing here skips the destructor,
  // so End never signals a pid_ of -1.
  if (error != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
}

bool ChildProcess::HasEnded() {
  // WNOHANG yields 0 while the child runs. Once reaped, its pid may be reused, so it is not waited
  // for again.
  if (!reaped_) reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
  return reaped_;
}

bool ChildProcess::EndsWithin(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!HasEnded() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Catches an end during the last sleep.
  return HasEnded();
}

int ChildProcess::End() {
  if (!HasEnded()) kill(pid_, SIGTERM);
  if (!EndsWithin(kGrace)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    reaped_ = true;
  }
  return status_;
}

int ChildProcess::Await(std::chrono::milliseconds patience) {
  EndsWithin(patience);
  return End();
}
