/*
 * Records each call before deciding on it, so the size of the list is the call's own number,
 * counted from 1, and refused calls count too.
 */
#include "tests/support/FaultyFileCalls.h"

namespace nagitama::testing {

void FaultyFileCalls::Arm(Mode mode, std::size_t k) {
  mode_ = mode;
  k_ = k;
  calls_.clear();
}

bool FaultyFileCalls::Admit(FileCall call) {
  calls_.push_back(call);
  switch (mode_) {
    case Mode::FailOne:
      return calls_.size() != k_;
    case Mode::StopDead:
      return calls_.size() <= k_;
    case Mode::Healthy:
      break;
  }
  return true;
}

}  // namespace nagitama::testing
