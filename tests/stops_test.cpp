/*
 * Plays spins through the three STOP buttons and the Chance! window and checks the state the game
 * is left in. The fixture takes a fresh game past the title, and SpinShowing brings it to the
 * moment STOP 1 can be pressed, with three chosen faces on show. The tests then click or let time
 * pass, and read phase, symbols, timers and pictures straight from the form. Clicks do not move
 * the clock, so the chosen faces stay on show until a test waits.
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using namespace Tile;

class Stops : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }
  void SpinShowing(TileIndex r1, TileIndex r2, TileIndex r3) {
    player.StartSpinShowing(r1, r2, r3, SouthWind);
    // A failed ASSERT leaves this helper alone; the calling test still runs on.
    ASSERT_EQ(game.gamePhase, GamePhase::Stop1Armed);
  }
  Player player;
  // Refers into player, so it has to be declared after it.
  Form1& game = player.game;
};

TEST_F(Stops, AFaceOnShowIsTheResultAndAnEdgeOnReelDrawsAFreshOne) {
  SpinShowing(Characters2, Characters5, Characters8);
  player.Click(game.Image4);
  EXPECT_EQ(game.reel1Symbol, Characters2);
  EXPECT_EQ(game.reel1Ticks, 10) << "a face on show leaves the counter";
  player.Wait(100);  // reels 2 and 3 turn edge-on
  // The reels are now at tick 11, between two faces, so the stop itself moves reel 2 on to tick 12
  // and draws. The draw is scripted over all kCount tiles, unlike the spinning faces, which are
  // drawn from the reel's own table.
  player.platform.ScriptDraws({DrawOf(GreenDragon, kCount)});
  player.Click(game.Image5);
  EXPECT_EQ(game.reel2Ticks, 12);
  EXPECT_EQ(game.reel2Symbol, GreenDragon);
  EXPECT_EQ(game.Image1(1).picture, game.Image2(GreenDragon).picture);
}

TEST_F(Stops, TheButtonsLightAndGreyInTurnAndStopStrictlyLeftToRight) {
  // Taken before the spin, while the button is still grey; the later checks compare picture
  // pointers with this one.
  const Picture* grey = game.Image4.picture;
  SpinShowing(Characters2, Characters5, Characters8);
  // Both clicks come too early on purpose: the phase has to stay at STOP 1, whichever later button
  // is pressed first.
  player.Click(game.Image6);
  player.Click(game.Image5);
  EXPECT_EQ(game.gamePhase, GamePhase::Stop1Armed) << "STOP 3 and STOP 2 wait their turn";
  player.Click(game.Image4);
  EXPECT_EQ(game.Image4.picture, grey);
  EXPECT_EQ(game.Image5.picture, game.Image7.picture);
  EXPECT_FALSE(game.Timer1.Enabled());
  EXPECT_TRUE(game.Timer2.Enabled());
  player.Click(game.Image4);
  EXPECT_EQ(game.gamePhase, GamePhase::Stop2Armed) << "a STOP pressed again does nothing";
  player.Click(game.Image5);
  EXPECT_EQ(game.Image5.picture, grey);
  EXPECT_EQ(game.Image6.picture, game.Image7.picture);
  player.Click(game.Image6);
  for (const Image* stop : {&game.Image4, &game.Image5, &game.Image6}) EXPECT_EQ(stop->picture, grey);
  EXPECT_EQ(game.Image8.picture, game.Image10.picture);
  EXPECT_EQ(game.Image40.picture, game.Image48(0).picture);
  EXPECT_FALSE(game.Timer3.Enabled());
  EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "2, 5, 8 make no hand";
  EXPECT_TRUE(game.Image17.visible);
}

TEST_F(Stops, ChanceReachPairs) {
  int reaching = 0;
  for (TileIndex a = 0; a < kCount; ++a) {
    for (TileIndex b = 0; b < kCount; ++b) {
      game.reel1Symbol = a;
      game.reel2Symbol = b;
      // Adds 1 for a reaching pair and 0 otherwise. The loops run over ordered pairs, so a, b and
      // b, a count separately.
      reaching += game.IsChanceReach();
    }
  }
  EXPECT_EQ(reaching, 38);
  const struct {
    TileIndex a, b;
    bool reach;
  } pairs[] = {{EastWind, EastWind, true},        {SouthWind, SouthWind, true},     {EastWind, SouthWind, false},
               {WhiteDragon, RedDragon, true},    {Characters1, Characters3, true}, {Characters3, Characters4, false},
               {Characters9, WhiteDragon, false}, {RedDragon, EastWind, false},     {Characters8, Characters7, true}};
  for (const auto& p : pairs) {
    game.reel1Symbol = p.a;
    game.reel2Symbol = p.b;
    EXPECT_EQ(game.IsChanceReach(), p.reach) << p.a << "," << p.b;
  }
}

TEST_F(Stops, AReachSlidesTheBannerInAndOpensTheChanceWindowAtStop3) {
  // Two equal winds reach, while the third face completes nothing.
  SpinShowing(EastWind, EastWind, Characters1);
  player.Click(game.Image4);
  const int stepsBefore = player.platform.movementSteps;
  player.Click(game.Image5);
  EXPECT_EQ(game.Label2.left, 60);
  // The banner travels from its parking place at 320 to 60, which is 260 pixels in 26 steps, or
  // ten pixels a step on average.
  EXPECT_EQ(player.platform.movementSteps - stepsBefore, 26);
  EXPECT_EQ(game.reachCount, 1);
  player.Click(game.Image6);
  EXPECT_EQ(game.gamePhase, GamePhase::ChanceWindow);
  EXPECT_EQ(game.Timer3.Interval(), 200);
  EXPECT_TRUE(game.Timer3.Enabled()) << "reel 3 spins on";
  EXPECT_TRUE(game.Timer5.Enabled());
  EXPECT_EQ(game.Image16.picture, game.Image18(0).picture);
  EXPECT_EQ(game.Image8.picture, game.Image9.picture) << "START stays grey";
  EXPECT_FALSE(game.Image17.visible);
  player.Click(game.Image6);
  EXPECT_EQ(game.gamePhase, GamePhase::ChanceWindow) << "STOP 3 does nothing in the window";
  // The draws scripted for the spin are used up, but reel 3 spins on and needs a new face at tick
  // 12. Without a fallback value that draw would fail the test.
  player.platform.drawWhenUnscripted = 0.0;
  player.Wait(400);
  // Reel 3 stood at tick 10 when the window opened; 400 ms at the slower interval add two.
  EXPECT_EQ(game.reel3Ticks, 12) << "one tick every 200 ms";
}

TEST_F(Stops, ChanceEndsTheWindowAndTheJudgeFollows) {
  SpinShowing(EastWind, EastWind, Characters1);
  player.Click(game.Image4);
  player.Click(game.Image5);
  player.Click(game.Image6);
  player.Wait(200);  // reel 3 turns edge-on
  // Reel 3 is at tick 11, so Chance! has to draw its face, and this makes it the third east.
  player.platform.ScriptDraws({DrawOf(EastWind, kCount)});
  player.Click(game.Image16);
  EXPECT_EQ(game.reel3Symbol, EastWind);
  EXPECT_EQ(game.Label2.left, 320);
  EXPECT_EQ(game.Image16.picture, game.Image18(1).picture);
  EXPECT_FALSE(game.Timer5.Enabled());
  EXPECT_FALSE(game.Timer3.Enabled());
  // The slower interval of the window must not carry over into the next spin.
  EXPECT_EQ(game.Timer3.Interval(), 100);
  EXPECT_EQ(game.gamePhase, GamePhase::ResultShown) << "a triplet of east";
  player.Click(game.Image16);
  EXPECT_EQ(game.gamePhase, GamePhase::ResultShown) << "Chance! with no window does nothing";
}

TEST_F(Stops, WithoutChanceTheWindowClosesAtTheFirstTickThreeWholeSecondsOn) {
  // Set-up has taken 4 s; this half second and the spin's one second make 5.5. The clock text
  // reads whole seconds, so it shows :05 at the opening and :08 from 8.0 on. The window is still
  // expected open at 8.499 and closed at 8.5, because closing also needs a timer tick.
  player.Wait(500);  // the window opens at 12:00:05.5
  SpinShowing(WhiteDragon, GreenDragon, Characters1);
  player.Click(game.Image4);
  player.Click(game.Image5);
  player.Click(game.Image6);
  // Reel 3 draws new faces while the window is open; a constant answer makes it red whenever it
  // stops.
  player.platform.drawWhenUnscripted = DrawOf(RedDragon, kCount);
  player.Wait(2999);
  EXPECT_EQ(game.gamePhase, GamePhase::ChanceWindow);
  player.Wait(1);
  EXPECT_EQ(game.gamePhase, GamePhase::ResultShown) << "white, green and red: the three dragons";
  EXPECT_FALSE(game.Timer5.Enabled());
}

TEST_F(Stops, InTheModeAPairReachesNothingAndStop3StopsAtOnce) {
  // Set before START, so the whole spin is played in the mode. Outside it the same two winds would
  // count as a reach and bring the banner to 60.
  game.yakumanModeOn = 1;
  game.yakumanLevel = 5;
  SpinShowing(EastWind, EastWind, RedDragon);
  player.Click(game.Image4);
  player.Click(game.Image5);
  EXPECT_EQ(game.Label2.left, 320);
  EXPECT_EQ(game.reachCount, 0);
  player.Click(game.Image6);
  EXPECT_NE(game.gamePhase, GamePhase::ChanceWindow);
  EXPECT_FALSE(game.Timer3.Enabled());
}

TEST_F(Stops, FromEveryTenthReachUntilTheNextTheGaugeIsSetToFour) {
  // Each spin stops reels 1 and 2, looks at the gauge, and ends in a loss.
  auto stopTwo = [this](TileIndex r1, TileIndex r2) {
    SpinShowing(r1, r2, Characters9);
    // Set after START and before the stops, so that a 4 read below can have come from the stops
    // alone.
    game.yakumanLevel = 1;
    player.Click(game.Image4);
    player.Click(game.Image5);
    // Read before STOP 3, since the loss that follows sets the gauge back to 0.
    const std::int16_t level = game.yakumanLevel;
    player.Click(game.Image6);
    // A pair that reaches opens the window, and 2, 5 does not. No time has passed, so Chance!
    // keeps the 9 on show and the spin is lost.
    if (game.gamePhase == GamePhase::ChanceWindow) player.Click(game.Image16);
    EXPECT_EQ(game.gamePhase, GamePhase::Idle);
    return level;
  };
  // One short of ten: 4, 5 makes the tenth reach, 2, 5 leaves the count at 10, and 5, 6 raises it
  // to 11, where the gauge keeps its 1.
  game.reachCount = 9;
  EXPECT_EQ(stopTwo(Characters4, Characters5), 4) << "the tenth reach";
  EXPECT_EQ(game.yakumanLevel, 0) << "the loss clears the gauge";
  EXPECT_EQ(stopTwo(Characters2, Characters5), 4) << "no reach, still the tenth";
  EXPECT_EQ(stopTwo(Characters5, Characters6), 1) << "the eleventh reach";
  EXPECT_EQ(game.reachCount, 11);
  game.reachCount = 19;
  EXPECT_EQ(stopTwo(WhiteDragon, GreenDragon), 4) << "the twentieth";
}

}  // namespace
}  // namespace nagitama::testing
