// The real file calls, which a test can make fail: one chosen call, or every
// call after a chosen one, as when the process dies there.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/FileCalls.h"

namespace nagitama::testing {

class FaultyFileCalls : public FileCalls {
 public:
  // Each counts the calls afresh from now, from 1. The k-th call fails and
  // does nothing; the others go ahead.
  void FailCall(std::size_t k) { Arm(Mode::FailOne, k); }
  // The first k calls go ahead; every later one fails and does nothing.
  void StopDeadAfter(std::size_t k) { Arm(Mode::StopDead, k); }
  // Every call goes ahead.
  void Heal() { Arm(Mode::Healthy, 0); }

  // The calls made since the last of the above, refused ones too.
  const std::vector<FileCall>& Calls() const { return calls_; }

 protected:
  bool Admit(FileCall call) override;

 private:
  enum class Mode { Healthy, FailOne, StopDead };
  void Arm(Mode mode, std::size_t k);

  Mode mode_ = Mode::Healthy;
  std::size_t k_ = 0;
  std::vector<FileCall> calls_;
};

}  // namespace nagitama::testing
