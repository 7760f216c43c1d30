/*
 * Wraps the POSIX file calls so that a refusal by Admit looks to the caller like a call that
 * failed. Open, Read, Write and Sync go through Retried; Stat, Close, Rename and Remove reach the
 * system once.
 */
#include "platform/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace nagitama {
namespace {

// Sets errno as a real failure would, so callers need only one error path.
int Refused() {
  errno = EIO;
  return -1;
}

template <typename Call>
auto Retried(Call call) {
  // errno counts only after a -1, since a successful call may leave an old value in it.
  auto result = call();
  while (result == -1 && errno == EINTR) result = call();
  return result;
}

}  // namespace

int FileCalls::Open(const std::string& path, int flags, mode_t mode) {
  if (!Admit(FileCall::Open)) return Refused();
  return Retried([&] { return ::open(path.c_str(), flags, mode); });
}

int FileCalls::Stat(int fd, struct stat& info) {
  if (!Admit(FileCall::Stat)) return Refused();
  return ::fstat(fd, &info);
}

ssize_t FileCalls::Read(int fd, char* buffer, std::size_t size) {
  if (!Admit(FileCall::Read)) return Refused();
  return Retried([&] { return ::read(fd, buffer, size); });
}

ssize_t FileCalls::Write(int fd, const char* bytes, std::size_t size) {
  if (!Admit(FileCall::Write)) return Refused();
  // A write cut short after some bytes returns that count and is not repeated here, so the caller
  // must go on with the rest.
  return Retried([&] { return ::write(fd, bytes, size); });
}

int FileCalls::Sync(int fd) {
  if (!Admit(FileCall::Sync)) return Refused();
  return Retried([&] { return ::fsync(fd); });
}

// Not retried: Linux releases the descriptor even when close is interrupted.
int FileCalls::Close(int fd) {
  if (!Admit(FileCall::Close)) return Refused();
  return ::close(fd);
}

int FileCalls::Rename(const std::string& from, const std::string& to) {
  if (!Admit(FileCall::Rename)) return Refused();
  return std::rename(from.c_str(), to.c_str());
}

int FileCalls::Remove(const std::string& path) {
  if (!Admit(FileCall::Remove)) return Refused();
  return ::unlink(path.c_str());
}

}  // namespace nagitama
