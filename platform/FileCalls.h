// The system calls through which the data files reach the disk. Each one
// first asks Admit whether it may go ahead, so that tests can fail any one
// of them, or stop every call after one as a crash of the process would.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace nagitama {

enum class FileCall { Open, Stat, Read, Write, Sync, Close, Rename, Remove };

// Each call is the POSIX call of its name (Stat is fstat, Sync fsync,
// Remove unlink), interrupted calls retried; -1 with errno set is a failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  int Open(const std::string& path, int flags, mode_t mode = 0);
  int Stat(int fd, struct stat& info);
  ssize_t Read(int fd, char* buffer, std::size_t size);
  ssize_t Write(int fd, const char* bytes, std::size_t size);
  int Sync(int fd);
  int Close(int fd);
  int Rename(const std::string& from, const std::string& to);
  int Remove(const std::string& path);

 protected:
  // Whether the call goes ahead; a refused call fails with EIO and does nothing.
  virtual bool Admit(FileCall) { return true; }
};

}  // namespace nagitama
