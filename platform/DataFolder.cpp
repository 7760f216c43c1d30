#include "platform/DataFolder.h"

#include <fcntl.h>

#include <string_view>
#include <vector>

namespace nagitama {
namespace {

// A save is staged under the live name with this ending. The game never reads
// such a file, and a leftover of a save cut short is simply overwritten.
constexpr std::string_view kStagingEnding = ".new";

}  // namespace

DataFolder::DataFolder(std::string folder, FileCalls& calls, std::size_t maxLineBytes)
    : folder_(std::move(folder)), calls_(calls), maxLineBytes_(maxLineBytes) {}

std::string DataFolder::PathOf(const std::string& bareName) const {
  return folder_.empty() ? bareName : folder_ + "/" + bareName;
}

std::optional<std::string> DataFolder::ReadFirstLine(const std::string& bareName) const {
  // Non-blocking, so that opening a pipe returns at once; a terminal device
  // never becomes the process's own.
  const int fd = calls_.Open(PathOf(bareName), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> line;
  if (calls_.Stat(fd, info) == 0 && S_ISREG(info.st_mode)) line = ReadLine(fd);
  calls_.Close(fd);  // what was read stands whether or not the close succeeds
  return line;
}

std::optional<std::string> DataFolder::ReadLine(int fd) const {
  std::string line;
  char chunk[16 * 1024];
  for (;;) {
    const ssize_t count = calls_.Read(fd, chunk, sizeof chunk);
    if (count < 0) return std::nullopt;
    const std::string_view read(chunk, static_cast<std::size_t>(count));
    const std::size_t end = read.find_first_of("\r\n");
    line.append(read.substr(0, end));
    if (line.size() > maxLineBytes_) return std::nullopt;
    if (end != std::string_view::npos || count == 0) return line;
  }
}

bool DataFolder::Replace(std::span<const FileContents> files) const {
  std::vector<std::string> staged;
  auto removeStagedFrom = [&](std::size_t first) {
    for (std::size_t k = first; k < staged.size(); ++k) calls_.Remove(staged[k]);
  };
  for (const FileContents& file : files) {
    staged.push_back(PathOf(file.bareName) + std::string(kStagingEnding));
    if (!WriteOut(staged.back(), file.bytes)) {
      staged.pop_back();  // WriteOut has removed it
      removeStagedFrom(0);
      return false;
    }
  }
  // Each rename is synced before the next, so that after a power cut too the
  // files stand as if replaced in order, never a later one without an earlier.
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (calls_.Rename(staged[k], PathOf(files[k].bareName)) != 0) {
      removeStagedFrom(k);
      return false;
    }
    if (!SyncFolder()) {
      removeStagedFrom(k + 1);
      return false;
    }
  }
  return true;
}

bool DataFolder::WriteOut(const std::string& path, const std::string& bytes) const {
  // A link in the staging file's place is not followed out of the folder.
  const int fd = calls_.Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t count = calls_.Write(fd, bytes.data() + done, bytes.size() - done);
    written = count > 0;
    if (written) done += static_cast<std::size_t>(count);
  }
  written = written && calls_.Sync(fd) == 0;
  written = calls_.Close(fd) == 0 && written;
  if (!written) calls_.Remove(path);
  return written;
}

bool DataFolder::SyncFolder() const {
  const int fd = calls_.Open(folder_.empty() ? "." : folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = calls_.Sync(fd) == 0;
  return calls_.Close(fd) == 0 && synced;
}

}  // namespace nagitama
