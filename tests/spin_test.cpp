/*
 * Checks a spin from START to the arming of the first stop: the bet taken, the reels and the dora
 * changing on their timers, and the tables the tiles are drawn from. Time moves only through
 * player.Wait, and random numbers come from the fake platform, either scripted in the order they
 * will be used or fixed by drawWhenUnscripted. A test that scripts draws therefore depends on the
 * order in which timers due at the same moment run.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

class Spin : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }
  Player player;
  Form1& game = player.game;
};

TEST_F(Spin, StartTakesTheBetGreysStartAndMenuAndWaitsForStop1) {
  game.Label3(0).caption = "3";
  player.Click(game.Image8);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  // The bet of 3 leaves the 8 starting credits at once, not at the end of the spin.
  EXPECT_EQ(game.Label3(1).caption, "5");
  EXPECT_EQ(game.Image8.picture, game.Image9.picture);
  EXPECT_EQ(game.Image40.picture, game.Image48(1).picture);
  EXPECT_FALSE(game.Image17.visible);
  for (Timer* t : {&game.Timer1, &game.Timer2, &game.Timer3, &game.Timer4, &game.Timer6}) EXPECT_TRUE(t->Enabled());
  EXPECT_EQ(game.Label1(0).caption, "12:00:04");
}

TEST_F(Spin, ABetOfAllTheCreditsLeavesNone) {
  game.Label3(0).caption = "8";
  player.Click(game.Image8);
  EXPECT_EQ(game.Label3(1).caption, "0");
}

TEST_F(Spin, StartActsOnlyWhenIdle) {
  for (GamePhase phase : {GamePhase::Busy, GamePhase::Stop1Armed, GamePhase::ResultShown, GamePhase::GameOver}) {
    game.gamePhase = phase;
    // Called directly, so the refusal has to come from StartSpin's own check of the phase and not
    // from the button.
    game.StartSpin();
    EXPECT_EQ(game.gamePhase, phase);
    EXPECT_EQ(game.Label3(1).caption, "8");
    EXPECT_FALSE(game.Timer1.Enabled());
  }
}

TEST_F(Spin, ReelsAlternateEdgeOnAndFreshFacesAndTheDoraIsDrawnAtTheSecondTick) {
  game.reel1Symbol = Tile::RedDragon;  // the last spin's result
  game.Image1(0).picture = game.Image2(Tile::RedDragon).picture;
  player.Click(game.Image8);
  player.Wait(99);
  EXPECT_EQ(game.Image1(0).picture, game.Image2(Tile::RedDragon).picture) << "the last result for 100 ms";
  player.Wait(1);
  // Odd ticks show the edge picture and even ticks a newly drawn face, so the first tick hides the
  // old result on each reel.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(game.Image1(r).picture, game.Image3.picture);
  EXPECT_EQ(game.Image19.picture, game.Image22(14).picture);
  // The reels and the dora timer fall due together: reel 1, 2, 3, then the dora.
  player.platform.ScriptDraws({DrawOf(4, 14), DrawOf(12, 14), DrawOf(0, 14), DrawOf(13, 14)});
  // The four draws are used in that order: index 4 gives Characters5, 12 EastWind and 0
  // Characters1 on the reels, and 13 gives SouthWind as the dora.
  player.Wait(100);
  EXPECT_EQ(game.reel1Symbol, Tile::Characters5);
  EXPECT_EQ(game.reel2Symbol, Tile::EastWind);
  EXPECT_EQ(game.reel3Symbol, Tile::Characters1);
  EXPECT_EQ(game.doraTile, Tile::SouthWind);
  EXPECT_EQ(game.Image1(1).picture, game.Image2(Tile::EastWind).picture);
  EXPECT_EQ(game.Image19.picture, game.Image22(Tile::SouthWind).picture);
  EXPECT_FALSE(game.Timer6.Enabled()) << "the dora timer ticks exactly twice";
  EXPECT_EQ(game.reel1Ticks, 2);
  player.Wait(100);
  EXPECT_EQ(game.Image1(2).picture, game.Image3.picture);
  EXPECT_EQ(game.reel3Ticks, 3);
}

TEST_F(Spin, Stop1IsArmedOnlyOnceAWholeClockSecondHasPassed) {
  player.platform.drawWhenUnscripted = 0.0;
  player.Wait(700);  // START at 12:00:04.7
  player.Click(game.Image8);
  // The clock turns to 12:00:05 only 300 ms after START; that change alone must not arm the stop,
  // which has to wait the full 1000 ms.
  player.Wait(999);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  player.Wait(1);
  EXPECT_EQ(game.gamePhase, GamePhase::Stop1Armed);
  EXPECT_EQ(game.Image4.picture, game.Image7.picture);
  EXPECT_FALSE(game.Timer4.Enabled());
  EXPECT_TRUE(game.Timer1.Enabled()) << "a reel spins on until its own stop";
}

TEST_F(Spin, StartLiftsTheModeBannerOnlyWhileItIsOnScreen) {
  player.platform.drawWhenUnscripted = 0.0;
  player.Click(game.Image8);
  // Parked at left 320, beyond the window's right edge, the banner is left where it is.
  EXPECT_EQ(game.Label12.top, 56) << "parked";
  // Forces the phase back so that the second click starts a spin again.
  game.gamePhase = GamePhase::Idle;
  game.Label12.left = 60;
  player.Click(game.Image8);
  EXPECT_EQ(game.Label12.top, 8);
  EXPECT_EQ(game.Label12.left, 60);
}

TEST_F(Spin, StartClearsTheLastResultLines) {
  for (int k = 0; k <= 8; ++k) game.Label6(k).visible = true;
  game.Label6(4).caption = "10";
  game.Label6(9).caption = "2";
  player.Click(game.Image8);
  for (int k = 0; k <= 8; ++k) EXPECT_FALSE(game.Label6(k).visible) << k;
  for (int k = 4; k <= 7; ++k) EXPECT_EQ(game.Label6(k).caption, "0");
  EXPECT_EQ(game.Label6(9).caption, "1");
}

TEST_F(Spin, EachModeDrawsFromItsOwnReelTables) {
  using T = std::set<TileIndex>;
  const struct {
    int modeOn, level, reel;
    T tiles;
  } tables[] = {
      {0, 5, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},  // a gauge outside the mode changes nothing
      {1, 3, 1, {1, 3, 5, 7, 8}},
      {1, 3, 3, {1, 3, 5, 7, 8}},
      {1, 4, 1, {0, 3, 6, 8}},
      {1, 4, 2, {1, 4, 7, 8}},
      {1, 4, 3, {2, 5, 8}},
      {1, 5, 1, {9, 10, 11, 12, 13}},
      {1, 9, 3, {9, 10, 11, 12, 13}},
  };
  for (const auto& table : tables) {
    game.yakumanModeOn = static_cast<std::int16_t>(table.modeOn);
    game.yakumanLevel = static_cast<std::int16_t>(table.level);
    // The set's size doubles as the expected length of the table. Sweeping k from 0 to n - 1 must
    // hit each tile once: for level 4 on reel 1, four draws give 0, 3, 6 and 8. A table of another
    // length would usually yield a different set.
    const int n = static_cast<int>(table.tiles.size());
    T drawn;
    for (int k = 0; k < n; ++k) {
      player.platform.ScriptDraws({DrawOf(k, n)});
      drawn.insert(game.DrawReelTile(table.reel));
    }
    EXPECT_EQ(drawn, table.tiles) << "mode " << table.modeOn << " level " << table.level << " reel " << table.reel;
  }
}

TEST_F(Spin, TheDoraComesFromAllFourteenTilesInTheModeToo) {
  game.yakumanModeOn = 1;
  game.yakumanLevel = 3;
  game.gamePhase = GamePhase::Idle;
  player.platform.drawWhenUnscripted = 0.0;
  player.Click(game.Image8);
  // The reels draw from the five tiles of level 3, but the last draw, for the dora, picks index 11
  // of 14, a tile that is not among those five.
  player.platform.ScriptDraws({DrawOf(0, 5), DrawOf(0, 5), DrawOf(0, 5), DrawOf(11, 14)});
  player.Wait(200);
  EXPECT_EQ(game.doraTile, Tile::RedDragon);
}

TEST_F(Spin, ASpinLeftAloneAlternatesPastTheCountersTop) {
  // One below the top of a 16-bit signed counter. The tick after 32767 must not leave that range,
  // yet it has to count as even so that the face and the edge keep alternating.
  game.reel1Ticks = 32766;
  game.Timer1.SetEnabled(true);
  player.platform.drawWhenUnscripted = 0.0;
  player.Wait(100);
  EXPECT_EQ(game.reel1Ticks, 32767);
  EXPECT_EQ(game.Image1(0).picture, game.Image3.picture);
  player.Wait(100);
  EXPECT_EQ(game.reel1Ticks % 2, 0);
  EXPECT_EQ(game.Image1(0).picture, game.Image2(0).picture);
  player.Wait(100);
  EXPECT_EQ(game.reel1Ticks % 2, 1);
}

}  // namespace
}  // namespace nagitama::testing
