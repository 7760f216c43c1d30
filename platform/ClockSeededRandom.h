// The game's random generator. It is re-seeded from the clock before every
// draw, yet a re-seed folds the clock into the state instead of replacing it,
// so draws that fall within one tick of the clock stay independent.
#pragma once

#include <cstdint>

namespace nagitama {

class ClockSeededRandom {
 public:
  void Reseed(std::uint64_t clockValue);
  double NextUniform();  // in [0, 1)

 private:
  std::uint64_t state_ = 0x853C49E6748FEA9BULL;
};

}  // namespace nagitama
