/*
 * Judges given stops of the three reels and checks the outcome: the hand's names and amounts, the
 * multiplier, the result panel, and what a loss does to streak, bet, hand number and mode.
 * JudgeTiles writes the tiles, dora, hand number and phase into the game and calls JudgeReels, so
 * no spin is played. A win ends in ResultShown with the panel slid in, and tests that judge
 * several wins park it again between cases. A loss goes to Idle or GameOver without that panel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using namespace Tile;
using Lines = std::array<std::string, 4>;

// The four result lines as a player reads them: "name amount", the name
// alone for the pun heading, "" for a line not in use.
Lines ShownLines(const Form1& g) {
  Lines lines;
  for (int k = 0; k < 4; ++k) {
    if (!g.Label6(k).visible) continue;
    lines[k] = g.Label6(k).caption;
    // The amount of line k stands four labels on, in Label6(k + 4).
    if (g.Label6(k + 4).visible) lines[k] += " " + g.Label6(k + 4).caption;
  }
  return lines;
}

class Judge : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }
  // Judges three stopped tiles with a dora tile, as reel 3's stop does.
  void JudgeTiles(TileIndex r1, TileIndex r2, TileIndex r3, TileIndex dora, HandNumber hand = 0) {
    game.reel1Symbol = r1;
    game.reel2Symbol = r2;
    game.reel3Symbol = r3;
    game.doraTile = dora;
    game.handNumber = hand;
    game.gamePhase = GamePhase::Stop3Armed;
    game.JudgeReels();
  }
  Player player;
  Form1& game = player.game;
};

// The order of the reels matters for the pun hands: 7, 5, 3 is one, but 3, 5, 7 is just three odd
// tiles; 1, 1, WhiteDragon is one, but 1, WhiteDragon, 1 is a pair. A run need not stop in order,
// as 9, 7, 8 shows.
TEST_F(Judge, WritesEachHandsLinesOnTheirFixedLines) {
  const TileIndex none = SouthWind;  // a dora tile that none of the reels shows in these cases
  const struct {
    TileIndex r1, r2, r3, dora;
    // Hands 0 to 3 are the east round, 4 to 7 the south round, and hands 3 and 7 are the dealer's.
    // Three EastWind thus match both round and seat at hand 3 and score 役牌 and ダブ東, match the seat
    // alone at hand 7, and match neither at hand 5.
    HandNumber hand;
    // A dora line pays 2 for each matching tile, so 2, 4 or 6. Its place depends on the hand: the
    // fourth line after a triplet, the third after a pair or a pun, even if the second is empty,
    // and the second after a run or three odd tiles.
    Lines lines;
  } cases[] = {
      {EastWind, EastWind, EastWind, EastWind, 3, {"刻子 10", "役牌 5", "ダブ東 5", "ドラ３ 6"}},
      {SouthWind, SouthWind, SouthWind, EastWind, 4, {"刻子 10", "役牌 5", "ダブ南 5", ""}},
      {SouthWind, SouthWind, SouthWind, EastWind, 2, {"刻子 10", "", "", ""}},
      {EastWind, EastWind, EastWind, none, 5, {"刻子 10", "", "", ""}},
      {EastWind, EastWind, EastWind, none, 7, {"刻子 10", "役牌 5", "", ""}},
      {SouthWind, SouthWind, SouthWind, EastWind, 0, {"刻子 10", "役牌 5", "", ""}},
      {RedDragon, RedDragon, RedDragon, RedDragon, 0, {"刻子 10", "役牌 5", "", "ドラ３ 6"}},
      {Characters5, Characters5, Characters5, Characters5, 0, {"刻子 10", "", "", "ドラ３ 6"}},
      {Characters1, Characters1, WhiteDragon, none, 0, {"(語呂役)", "１１０番 25", "", ""}},
      {Characters1, Characters1, WhiteDragon, Characters1, 0, {"(語呂役)", "１１０番 25", "ドラ２ 4", ""}},
      {Characters1, WhiteDragon, Characters1, none, 0, {"対子 2", "", "", ""}},
      {Characters1, Characters1, Characters9, none, 0, {"(語呂役)", "１１９番 25", "", ""}},
      {WhiteDragon, WhiteDragon, Characters7, none, 0, {"(語呂役)", "ダブルオー７ 25", "", ""}},
      {WhiteDragon, WhiteDragon, Characters9, WhiteDragon, 0, {"(語呂役)", "島村ジョー 25", "ドラ２ 4", ""}},
      {Characters3, Characters3, Characters5, none, 0, {"対子 2", "奇数 2", "", ""}},
      {Characters2, Characters2, Characters4, none, 0, {"対子 2", "偶数 2", "", ""}},
      {Characters3, Characters3, Characters4, none, 0, {"対子 2", "", "", ""}},
      {Characters3, Characters3, EastWind, none, 0, {"対子 2", "", "", ""}},
      {Characters7, Characters4, Characters4, Characters7, 0, {"対子 2", "", "ドラ１ 2", ""}},
      {Characters7, Characters5, Characters3, none, 0, {"(語呂役)", "しちごさん 25", "", ""}},
      {Characters7, Characters5, Characters3, Characters5, 0, {"(語呂役)", "しちごさん 25", "ドラ１ 2", ""}},
      {Characters3, Characters5, Characters7, none, 0, {"奇数 2", "", "", ""}},
      {Characters5, Characters7, Characters3, none, 0, {"奇数 2", "", "", ""}},
      {Characters2, Characters4, Characters8, none, 0, {"偶数 2", "", "", ""}},
      {Characters1, Characters5, Characters9, Characters9, 0, {"奇数 2", "ドラ１ 2", "", ""}},
      {Characters9, Characters7, Characters8, none, 0, {"順子 5", "", "", ""}},
      {Characters1, Characters2, Characters3, Characters2, 0, {"順子 5", "ドラ１ 2", "", ""}},
      {GreenDragon, RedDragon, WhiteDragon, none, 0, {"三色 7", "", "", ""}},
  };
  for (const auto& c : cases) {
    JudgeTiles(c.r1, c.r2, c.r3, c.dora, c.hand);
    EXPECT_EQ(ShownLines(game), c.lines) << c.r1 << "," << c.r2 << "," << c.r3 << " dora " << c.dora;
    EXPECT_EQ(game.gamePhase, GamePhase::ResultShown);
    game.Picture1.left = 296;                                     // parked again, as the settlement leaves it
    for (int k = 0; k <= 8; ++k) game.Label6(k).visible = false;  // as every START does
  }
}

TEST_F(Judge, NoHandMakesALossWhateverTheDora) {
  // Near misses: 8, 9 and WhiteDragon make no run, and two dragons with EastWind are not the
  // three-dragon hand.
  const TileIndex losses[][3] = {{Characters2, Characters4, Characters5},
                                 {Characters8, Characters9, WhiteDragon},
                                 {WhiteDragon, GreenDragon, EastWind},
                                 {Characters3, Characters4, Characters9}};
  for (const auto& tiles : losses) {
    JudgeTiles(tiles[0], tiles[1], tiles[2], tiles[0]);
    EXPECT_EQ(game.gamePhase, GamePhase::Idle);
    EXPECT_EQ(game.Picture1.left, 296) << "no panel";
    game.handNumber = 0;
  }
}

TEST_F(Judge, TheResultPanelSlidesInAndHidesTheTablesControls) {
  const int stepsBefore = player.platform.movementSteps;
  JudgeTiles(Characters9, Characters7, Characters8, SouthWind, 3);
  EXPECT_EQ(game.Picture1.left, 16);
  // From 296 to 16 is 280, covered in 140 steps, so a step is 2. movementSteps runs on, so the
  // count from before is taken off.
  EXPECT_EQ(player.platform.movementSteps - stepsBefore, 140);
  for (const Control* c :
       std::initializer_list<const Control*>{&game.Image8, &game.Image41, &game.Label3(1), &game.Image17}) {
    EXPECT_FALSE(c->visible) << c->name;
  }
  EXPECT_TRUE(game.Image1(0).visible);
  EXPECT_TRUE(game.Image16.visible);
  EXPECT_EQ(game.Label6(8).caption, "親×２");
  EXPECT_TRUE(game.Label6(8).visible);
  EXPECT_EQ(game.Label6(9).caption, "2");
  EXPECT_FALSE(game.Label6(9).visible) << "the multiplier is never shown";
  EXPECT_EQ(game.Image23.picture, game.Image45.picture);
}

// Hand 3 in the mode meets both reasons: the result is still 2, not 4, and the mode's wording is
// the one shown.
TEST_F(Judge, TheMultiplierIsTwoInTheModeOrADealerHandNeverFour) {
  const struct {
    int modeOn;
    HandNumber hand;
    const char* reason;
    const char* multiplier;
  } cases[] = {{0, 0, nullptr, "1"}, {0, 7, "親×２", "2"}, {1, 3, "役満モード×２", "2"}, {1, 5, "役満モード×２", "2"}};
  for (const auto& c : cases) {
    game.yakumanModeOn = static_cast<std::int16_t>(c.modeOn);
    JudgeTiles(Characters2, Characters2, Characters2, SouthWind, c.hand);
    EXPECT_EQ(game.Label6(9).caption, c.multiplier);
    EXPECT_EQ(game.Label6(8).visible, c.reason != nullptr);
    if (c.reason) {
      EXPECT_EQ(game.Label6(8).caption, c.reason);
    }
    game.Picture1.left = 296;
  }
}

TEST_F(Judge, TheResultOkAcceptsOnceWithThePanelInPlace) {
  JudgeTiles(Characters2, Characters2, Characters2, SouthWind);
  player.Click(game.Image23);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  EXPECT_EQ(game.Image23.picture, game.Image47.picture);
  EXPECT_TRUE(game.Timer8.Enabled());
  // Switched off by hand so that a second accepted click would show itself by switching the timer
  // on again.
  game.Timer8.SetEnabled(false);
  player.Click(game.Image23);
  EXPECT_FALSE(game.Timer8.Enabled()) << "a second click does nothing";
}

class Loss : public Judge {};

TEST_F(Loss, OutsideTheModeClearsTheStreakAndMovesToTheNextHand) {
  game.winStreak = 3;
  game.yakumanLevel = 2;
  for (int k = 0; k < 3; ++k) game.Image27(k).visible = true;
  // The bet is to fall to 1, not to the 3 credits left.
  game.Label3(0).caption = "7";
  game.Label3(1).caption = "3";
  JudgeTiles(Characters2, Characters4, Characters5, Characters2, 2);
  EXPECT_EQ(game.winStreak, 0);
  EXPECT_EQ(game.yakumanLevel, 0);
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(game.Image27(k).visible);
  EXPECT_EQ(game.Label3(0).caption, "1") << "a bet above the credits drops to 1";
  EXPECT_EQ(game.handNumber, 3);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_TRUE(game.Timer7.Enabled());
}

// The phase is GameOver at once, while the panel Picture2 still stands at -153 and Timer7 has yet
// to blink the plates.
TEST_F(Loss, OfTheEighthHandEndsTheGameWithThePanelStillParked) {
  JudgeTiles(Characters2, Characters4, Characters5, SouthWind, 7);
  EXPECT_EQ(game.handNumber, 8);
  EXPECT_EQ(game.gamePhase, GamePhase::GameOver);
  EXPECT_EQ(game.Picture2.top, -153);
  EXPECT_TRUE(game.Timer7.Enabled());
}

// With no credits left the game ends before the eighth hand: the number stays at 4 and the plates
// do not blink, whereas the loss of the eighth hand moves on to 8 and starts Timer7.
TEST_F(Loss, ThatLeavesNoCreditsEndsTheGameAtOnce) {
  game.winStreak = 2;
  game.Label3(0).caption = "8";
  game.Label3(1).caption = "0";
  player.Wait(500);
  JudgeTiles(Characters2, Characters4, Characters5, SouthWind, 4);
  EXPECT_EQ(game.winStreak, 0);
  EXPECT_EQ(game.Label3(0).caption, "1");
  EXPECT_EQ(game.gamePhase, GamePhase::GameOver);
  EXPECT_EQ(game.handNumber, 4);
  EXPECT_FALSE(game.Timer7.Enabled());
  EXPECT_TRUE(game.Timer9.Enabled());
  EXPECT_EQ(game.Label1(0).caption, "12:00:04");
}

TEST_F(Loss, InTheModeCountsAGameAndTheLastOneEndsTheMode) {
  game.yakumanModeOn = 1;
  game.yakumanLevel = 3;
  game.winStreak = 2;
  game.Label12.left = 60;
  for (int played = 1; played <= 3; ++played) {
    // Each loss counts one game of the mode. The third ends it and sets the count back to 0, while
    // streak and level stay; the hand does not move on even at that last loss.
    JudgeTiles(Characters2, Characters4, Characters5, SouthWind, 5);
    EXPECT_EQ(game.gamePhase, GamePhase::Idle);
    EXPECT_EQ(game.handNumber, 5) << "the hand stays";
    EXPECT_FALSE(game.Timer7.Enabled());
  }
  EXPECT_EQ(game.yakumanGamesPlayed, 0);
  EXPECT_EQ(game.yakumanModeOn, 0);
  EXPECT_EQ(game.yakumanLevel, 3) << "the gauge keeps its value";
  EXPECT_EQ(game.winStreak, 2);
  EXPECT_EQ((std::pair{game.Label12.left, game.Label12.top}), (std::pair{320, 56}));
}

}  // namespace
}  // namespace nagitama::testing
