// A data file's bare name and the bytes it is to hold.
#pragma once

#include <string>

namespace nagitama {

struct FileContents {
  std::string bareName;
  std::string bytes;
};

}  // namespace nagitama
