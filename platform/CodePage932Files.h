// Text files in one folder, kept in code page 932 on disk and handed to the
// game as UTF-8. A character that has no form on the other side becomes "？".
#pragma once

#include <optional>
#include <string>

namespace nagitama {

std::string Utf8ToCodePage932(const std::string& utf8);
std::string CodePage932ToUtf8(const std::string& bytes);

class CodePage932Folder {
 public:
  // An empty folder means the current directory.
  explicit CodePage932Folder(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Read(const std::string& bareName) const;
  bool Write(const std::string& bareName, const std::string& utf8) const;

 private:
  std::string PathOf(const std::string& bareName) const;
  std::string folder_;
};

}  // namespace nagitama
