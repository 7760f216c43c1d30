// The game's data files in one folder: reads of a file's first line that no
// file can hang or break, and saves that no crash or failure can tear.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/FileCalls.h"
#include "platform/FileContents.h"

namespace nagitama {

// Names have no length limit, so a line may be long; past this it is not one
// the game wrote.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

class DataFolder {
 public:
  // An empty folder means the current directory.
  DataFolder(std::string folder, FileCalls& calls, std::size_t maxLineBytes = kMaxLineBytes);

  // The bytes of the file's first line, up to its first CR or LF or its end.
  // Nothing when the name is not a regular file (whatever a link points at),
  // cannot be read, or its first line is longer than the limit. Never waits
  // on a pipe or a device.
  std::optional<std::string> ReadFirstLine(const std::string& bareName) const;

  // Writes each file out in full beside its live one, flushed to disk, and
  // only once all are written renames them over the live files in the order
  // given, syncing the folder after each. Whatever fails, each live file holds
  // its old bytes or its new ones, and nothing staged is left behind. Tells
  // whether every file was replaced.
  bool Replace(std::span<const FileContents> files) const;

 private:
  std::string PathOf(const std::string& bareName) const;
  std::optional<std::string> ReadLine(int fd) const;
  bool WriteOut(const std::string& path, const std::string& bytes) const;
  bool SyncFolder() const;

  std::string folder_;
  FileCalls& calls_;
  std::size_t maxLineBytes_;
};

}  // namespace nagitama
