#include <gtest/gtest.h>

#include <array>

#include "platform/ClockSeededRandom.h"
#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

TEST(RandomDraw, ReseedsBeforeEveryDrawAndMapsTheUnitIntervalOntoWholeNumbers) {
  Player player;
  const struct {
    double u;
    int n, k;
  } cases[] = {{0.0, 14, 0}, {0.5, 14, 7}, {0.9999999999, 14, 13}, {0.2, 5, 1}, {0.74, 4, 2}, {0.99, 3, 2}};
  for (const auto& c : cases) {
    player.platform.ScriptDraws({c.u});
    const int reseedsBefore = player.platform.reseeds;
    EXPECT_EQ(player.game.DrawUniform(c.n), c.k) << c.u << " of " << c.n;
    EXPECT_EQ(player.platform.reseeds, reseedsBefore + 1);
  }
}

// The reel timers and the dora timer fall due together, so several draws
// can be re-seeded with one and the same clock value.
TEST(ClockSeededRandom, DrawsWithinOneClockTickStayUniformAndIndependent) {
  ClockSeededRandom random;
  constexpr int kTiles = 14;
  constexpr int kDraws = 14 * 14 * 400;
  std::array<int, kTiles> singles{};
  std::array<std::array<int, kTiles>, kTiles> pairs{};
  int previous = -1;
  for (int i = 0; i < kDraws; ++i) {
    random.Reseed(1'700'000'000'000'000'000ULL);  // the clock does not move
    const double u = random.NextUniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    const int tile = static_cast<int>(u * kTiles);
    ++singles[tile];
    if (previous >= 0) ++pairs[previous][tile];
    previous = tile;
  }
  // Chi-square against uniform: the 0.1% points are 34.5 (13 degrees of
  // freedom) and 237 (195); a generator replayed from the clock would give
  // one tile only, far beyond either.
  double chiSingles = 0;
  const double expectedSingle = double{kDraws} / kTiles;
  for (int count : singles) chiSingles += (count - expectedSingle) * (count - expectedSingle) / expectedSingle;
  EXPECT_LT(chiSingles, 34.5);
  double chiPairs = 0;
  const double expectedPair = double{kDraws - 1} / (kTiles * kTiles);
  for (const auto& row : pairs) {
    for (int count : row) chiPairs += (count - expectedPair) * (count - expectedPair) / expectedPair;
  }
  EXPECT_LT(chiPairs, 237.0);
}

TEST(ClockSeededRandom, TheClockChangesTheDraws) {
  ClockSeededRandom a, b;
  a.Reseed(1);
  b.Reseed(2);
  EXPECT_NE(a.NextUniform(), b.NextUniform());
}

}  // namespace
}  // namespace nagitama::testing
