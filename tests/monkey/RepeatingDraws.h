// The random values the game draws, biased so that the rare comes often:
// mostly the last value again, so that the reels line up and the dora tile
// matches them, sometimes the value of a neighbouring tile, for the runs,
// and otherwise a fresh one.
#pragma once

#include <cstdint>

#include "tests/monkey/Random.h"

namespace nagitama::monkey {

class RepeatingDraws {
 public:
  RepeatingDraws(std::uint64_t seed, double repeat, double neighbour)
      : random_(seed), repeat_(repeat), neighbour_(neighbour) {}
  double Next();

 private:
  Random random_;
  double repeat_;
  double neighbour_;
  double last_ = 0.5;
};

}  // namespace nagitama::monkey
