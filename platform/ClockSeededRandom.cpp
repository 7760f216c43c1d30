#include "platform/ClockSeededRandom.h"

namespace nagitama {
namespace {

// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

}  // namespace

void ClockSeededRandom::Reseed(std::uint64_t clockValue) { state_ = Mix(state_ ^ Mix(clockValue + kGoldenGamma)); }

double ClockSeededRandom::NextUniform() {
  state_ += kGoldenGamma;
  // The top 53 bits make an exact double in [0, 1).
  return static_cast<double>(Mix(state_) >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace nagitama
