// The monkey's only source of chance: a generator with a fixed algorithm
// (SplitMix64) and fixed ways of turning its numbers into choices, so that a
// seed plays the same events with every compiler and library.
#pragma once

#include <cstdint>
#include <span>

namespace nagitama::monkey {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // A whole number in 0..n-1, for n of 1 and more.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // A whole number in low..high.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // A value in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  bool Chance(double probability) { return Uniform() < probability; }

  // One entry of a table whose entries carry a `weight`, as likely as its weight.
  template <class Entry>
  const Entry& Pick(std::span<const Entry> table) {
    int total = 0;
    for (const Entry& entry : table) total += entry.weight;
    int at = Below(total);
    for (const Entry& entry : table) {
      if (at < entry.weight) return entry;
      at -= entry.weight;
    }
    return table.back();
  }

 private:
  std::uint64_t state_;
};

}  // namespace nagitama::monkey
