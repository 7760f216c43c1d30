/*
 * Checks what happens between accepting a winning hand and the next idle table: the payout, the
 * gauge that leads to the 役満 mode, the row of wins with its sticks, the hand records and the
 * payout limit. Most tests play a scripted spin through WinWith, which clicks the result's OK and
 * lets the settlement's second pass, and then read the captions, positions and counters of Form1.
 * Some write the game's fields directly to reach a state quickly, so fields that belong together,
 * such as winStreak and the visible sticks, have to be set together.
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using namespace Tile;

class Settlement : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }
  // Plays a winning spin, accepts it and waits for the settlement.
  void WinWith(TileIndex r1, TileIndex r2, TileIndex r3, TileIndex dora = SouthWind) {
    player.PlaySpin(r1, r2, r3, dora);
    // A failed ASSERT leaves this helper but not the test that called it, so later expectations
    // may fail as a consequence.
    ASSERT_EQ(game.gamePhase, GamePhase::ResultShown);
    player.Click(game.Image23);
    player.Wait(1000);
  }
  int SticksShown() const {
    int shown = 0;
    // visible counts as 0 or 1, so the sum is the number of sticks on screen.
    for (int k = 0; k < 8; ++k) shown += game.Image27(k).visible;
    return shown;
  }
  Player player;
  Form1& game = player.game;
};

TEST_F(Settlement, PaysBetTimesLinesTimesMultiplierAndSlidesThePanelOut) {
  game.Label3(0).caption = "2";
  WinWith(Characters3, Characters3, Characters5);  // 対子 2 + 奇数 2
  EXPECT_EQ(game.Label3(1).caption, "14") << "8 - 2 + 2 x 4";
  // The panel is back at its design place, beyond the right edge.
  EXPECT_EQ(game.Picture1.left, 296);
  for (const Control* c :
       std::initializer_list<const Control*>{&game.Image8, &game.Image41, &game.Label3(0), &game.Image17}) {
    EXPECT_TRUE(c->visible) << c->name;
  }
  EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "a pair is not recorded on the board";
  EXPECT_EQ(game.winStreak, 1);
  EXPECT_EQ(SticksShown(), 1);
  EXPECT_EQ(game.yakumanLevel, 1);
}

TEST_F(Settlement, WaitsAtLeastOneWholeClockSecondAfterTheOk) {
  player.PlaySpin(Characters3, Characters3, Characters5, SouthWind);
  player.Click(game.Image23);  // at 12:00:05
  // The click falls exactly on a clock second, so the full second ends 1000 ms later: at 999 ms
  // the game must still be busy.
  player.Wait(999);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  player.Wait(1);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
}

// The rise depends on the hand and on the gauge's present value: a triplet of fives takes 0 to 3
// but 3 only to 4, and three dragons take 0 or 3 to 5 but 5 to 6. Reaching 3 or more turns the
// mode on.
TEST_F(Settlement, TheGaugeRisesByTheGaugeTable) {
  const struct {
    std::int16_t before;
    TileIndex r1, r2, r3;
    std::int16_t after;
  } rows[] = {
      {0, Characters5, Characters5, Characters5, 3}, {0, EastWind, EastWind, EastWind, 5},
      {0, Characters2, Characters3, Characters4, 4}, {0, RedDragon, WhiteDragon, GreenDragon, 5},
      {0, Characters3, Characters3, Characters5, 1}, {2, Characters3, Characters3, Characters5, 3},
      {3, Characters5, Characters5, Characters5, 4}, {3, Characters2, Characters3, Characters4, 4},
      {3, RedDragon, WhiteDragon, GreenDragon, 5},   {3, Characters3, Characters3, Characters5, 4},
      {4, Characters7, Characters8, Characters9, 5}, {5, WhiteDragon, GreenDragon, RedDragon, 6},
  };
  for (const auto& row : rows) {
    game.reel1Symbol = row.r1;
    game.reel2Symbol = row.r2;
    game.reel3Symbol = row.r3;
    game.yakumanLevel = row.before;
    // Wins inside the mode follow other rules, so the flag that an earlier row switched on must be
    // cleared.
    game.yakumanModeOn = 0;
    // Without this reset the twelve wins of the table would reach eight in a row and open the
    // record entry.
    game.winStreak = 0;
    game.gamePhase = GamePhase::Busy;
    game.Picture1.left = 16;
    // Starts the settlement directly, without a spin; the reels, the phase and the panel's place
    // above stand for an accepted result.
    game.Timer8.SetEnabled(true);
    player.Wait(1000);
    EXPECT_EQ(game.yakumanLevel, row.after) << row.before << ": " << row.r1 << "," << row.r2 << "," << row.r3;
    EXPECT_EQ(game.yakumanModeOn, row.after >= 3 ? 1 : 0);
    // Puts the board back at its design place, since a triplet may have brought it in.
    game.Picture3.left = 560;
  }
}

TEST_F(Settlement, AModeOfLevelThreeRunsExactlyThreeGamesWonOrLost) {
  WinWith(Characters5, Characters5, Characters5);  // a number triplet starts a mode of level 3
  EXPECT_EQ(game.yakumanModeOn, 1);
  EXPECT_EQ(game.Label12.left, 60);
  player.Click(game.Image33);  // the board shows the triplet; its OK is built with the board
  // Idle and the parked board are forced here so that the next spin can start at once.
  game.gamePhase = GamePhase::Idle;
  game.Picture3.left = 632;
  const int sticks = SticksShown();
  player.PlaySpin(Characters2, Characters4, Characters9, SouthWind);  // a loss: the mode's first game
  // A lost spin uses up a game of the mode too. The count runs 1, 2 and then back to 0, because
  // the third game reaches the mode's level of 3.
  EXPECT_EQ(game.yakumanGamesPlayed, 1);
  game.Label3(0).caption = "1";
  WinWith(Characters2, Characters2, Characters4);  // the second
  EXPECT_EQ(game.Label6(9).caption, "2") << "doubled in the mode";
  EXPECT_EQ(game.yakumanGamesPlayed, 2);
  WinWith(Characters4, Characters4, Characters6);  // the third: still doubled, then the mode ends
  EXPECT_EQ(game.Label6(8).caption, "役満モード×２");
  EXPECT_EQ(game.yakumanModeOn, 0);
  EXPECT_EQ(game.yakumanGamesPlayed, 0);
  EXPECT_EQ(game.yakumanLevel, 3) << "the gauge keeps its value";
  EXPECT_EQ((std::pair{game.Label12.left, game.Label12.top}), (std::pair{320, 56}));
  EXPECT_EQ(SticksShown(), sticks) << "the mode's games add no stick";
  EXPECT_EQ(game.winStreak, 1);
}

TEST_F(Settlement, TheEighthWinInARowAwardsEightInARow) {
  game.winStreak = 7;
  for (int k = 0; k < 7; ++k) game.Image27(k).visible = true;
  // A pair adds one to the gauge, so starting from 1 it stays below 3 and no mode starts alongside
  // the award.
  game.yakumanLevel = 1;
  game.Label3(0).caption = "2";
  WinWith(Characters3, Characters3, Characters5);
  EXPECT_EQ(game.gamePhase, GamePhase::HandRecordEntry);
  EXPECT_EQ(game.winStreak, 0);
  EXPECT_EQ(SticksShown(), 0);
  EXPECT_EQ(game.Label3(1).caption, "1014") << "8 - 2 + 8 + 2 x 500";
  EXPECT_EQ((std::pair{game.Picture6.left, game.Picture6.top}), (std::pair{0, 0}));
  EXPECT_EQ(game.Text2.top, 160);
  EXPECT_TRUE(game.Text2.visible);
  EXPECT_EQ(game.focus, &game.Text2);
  // Label9(23) holds the name and Label9(31) the date of the same record: the two columns lie
  // eight indexes apart.
  EXPECT_EQ(game.Label9(23).foreColor, Colors::Yellow);
  EXPECT_EQ(game.Label9(31).caption, "26/12/21");
}

// Label10 keeps decimal flags as text, and this hand owns the tens digit. It is added once and
// leaves the units alone: "1" becomes "11", while "10" stays "10".
TEST_F(Settlement, AnEastTripletWithTheEastDoraInHandThreeFindsItsHiddenRow) {
  const struct {
    const char* before;
    const char* after;
  } flags[] = {{"0", "10"}, {"1", "11"}, {"10", "10"}, {"11", "11"}};
  for (const auto& f : flags) {
    Player p;
    p.LeaveTitleForTheTable();
    // Hand 3 is the last of the East round, in which the player is the dealer and sits East.
    p.game.handNumber = 3;
    p.game.Label10.caption = f.before;
    p.PlaySpin(EastWind, EastWind, EastWind, EastWind);
    p.Click(p.game.Image23);
    p.Wait(1000);
    EXPECT_EQ(p.game.gamePhase, GamePhase::HandRecordEntry);
    EXPECT_EQ(p.game.Label10.caption, f.after);
    EXPECT_EQ(p.game.Text2.top, 208);
    EXPECT_TRUE(p.game.Label7(16).visible);
    // 8 - 1 + (10 + 5 + 5 + 6) x 2 + 300
    EXPECT_EQ(p.game.Label3(1).caption, "359");
    EXPECT_EQ(p.game.Picture3.left, 560) << "not entered on the board";
  }
}

TEST_F(Settlement, APayoutToTheLimitStopsTheGameForAHighScore) {
  game.Label3(1).caption = "99999990";
  // The bet leaves 99999989, so a payout of 10 lands exactly on 99999999.
  game.Label3(0).caption = "1";
  game.winStreak = 7;
  for (int k = 0; k < 7; ++k) game.Image27(k).visible = true;
  game.yakumanLevel = 1;
  WinWith(Characters5, Characters5, Characters5);  // 刻子 10 reaches the limit and is the eighth win
  EXPECT_EQ(game.Label3(1).caption, "99999999");
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  EXPECT_EQ(game.winStreak, 8) << "no 八連荘 at the payout limit";
  EXPECT_EQ(SticksShown(), 8);
  EXPECT_EQ(game.Label12.caption, "打 ち 止 め ！");
  EXPECT_EQ((std::pair{game.Label12.left, game.Label12.top}), (std::pair{72, 8}));
  player.Wait(1000);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy) << "two whole seconds";
  player.Wait(1000);
  EXPECT_EQ(game.gamePhase, GamePhase::HighScoreEntry);
  EXPECT_EQ(game.Label9(5).caption, "99999999") << "the top row, whatever the scores";
  // The limit notice borrowed the label of the mode banner, so its caption and parked place must
  // both be restored before the next mode.
  EXPECT_EQ(game.Label12.caption, "役満モード突入");
  EXPECT_EQ(game.Label12.left, 320);
  EXPECT_EQ(game.winStreak, 0);
  EXPECT_EQ(game.yakumanLevel, 0);
  EXPECT_EQ(game.yakumanGamesPlayed, 0);
  EXPECT_EQ(SticksShown(), 0);
}

}  // namespace
}  // namespace nagitama::testing
