/*
 * Reads the captions behind the four data files off the form's labels, grouped by file or as one
 * flat list, so that tests can compare whole states.
 */
#include "tests/support/KeptCaptions.h"

namespace nagitama::testing {
namespace {

// Both ends are included: 0 to 14 gives 15 captions.
std::vector<std::string> CaptionsOf(const ControlArray<Label>& labels, int first, int last) {
  std::vector<std::string> captions;
  for (int index = first; index <= last; ++index) captions.push_back(labels(index).caption);
  return captions;
}

}  // namespace

std::vector<KeptFile> KeptFiles(const Form1& g) {
  std::vector<std::string> puns = CaptionsOf(g.Label8, 0, 4);
  // The file's first field sits in a label of its own, outside the Label8 array.
  puns.insert(puns.begin(), g.Label11.caption);
  return {
      {"high.nmx", CaptionsOf(g.Label9, 0, 14)},
      {"yakuman.nmx", CaptionsOf(g.Label9, 18, 33)},
      {"kakusi.nmx", {g.Label10.caption}},
      {"goroyaku.nmx", puns},
  };
}

// Yields 15 + 16 + 1 + 6 = 38 captions.
std::vector<std::string> KeptCaptions(const Form1& g) {
  std::vector<std::string> captions;
  for (const KeptFile& file : KeptFiles(g)) captions.insert(captions.end(), file.captions.begin(), file.captions.end());
  return captions;
}

}  // namespace nagitama::testing
