// The captions that the four data files keep, as the tests read them off
// the window.
#pragma once

#include <string>
#include <vector>

#include "app/Form1.h"

namespace nagitama::testing {

struct KeptFile {
  const char* name;
  std::vector<std::string> captions;  // in the file's field order
};

// high.nmx, yakuman.nmx, kakusi.nmx and goroyaku.nmx, in this order.
std::vector<KeptFile> KeptFiles(const Form1& g);
// The captions of all four, one after the other.
std::vector<std::string> KeptCaptions(const Form1& g);

}  // namespace nagitama::testing
