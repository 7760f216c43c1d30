/*
 * Plays lost hands through Player and follows what comes after them: the plates blinking over to
 * the next hand, the end of the game after the eighth hand or the last credit, and the YES and NO
 * of the panel Picture2. Game fields are set directly to reach a state quickly. Time then passes
 * by player.Wait, so the waits have to match the timer ticks being checked.
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using namespace Tile;

class Hands : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }
  // Characters 2, 4 and 9 hold no pair, no run and no common parity, so the spin loses.
  void Lose() { player.PlaySpin(Characters2, Characters4, Characters9, SouthWind); }
  Player player;
  Form1& game = player.game;
};

TEST_F(Hands, ALostHandBlinksThePlatesOverToTheNextHand) {
  const struct {
    HandNumber lost;
    const char *blankSeat, *blankRound, *seat, *round;
  } changes[] = {
      {0, "Image30", "Image28_0", "Image29_2", "Image28_0"},  // to 西家
      {3, "Image31", "Image31", "Image29_5", "Image28_1"},    // to the south round
      {6, "Image31", "Image28_1", "Image29_4", "Image28_1"},  // to the dealer's seat of the south round
  };
  for (const auto& c : changes) {
    game.handNumber = c.lost;
    // A hand takes two ticks, so the counter starts at twice the hand number: 0, 6 and 12 here.
    // The first tick, after 400, changes the seat plate to its blank and the second shows the new
    // one. The count ends at 2, 8 and, as it starts over, 0 instead of 14.
    game.plateBlinkTicks = static_cast<std::int16_t>(2 * c.lost);
    Lose();
    EXPECT_EQ(game.handNumber, c.lost + 1);
    player.Wait(400);
    EXPECT_EQ(game.Image21.picture->name, c.blankSeat);
    EXPECT_EQ(game.Image20.picture->name, c.blankRound);
    player.Wait(400);
    EXPECT_EQ(game.Image21.picture->name, c.seat);
    EXPECT_EQ(game.Image20.picture->name, c.round);
    EXPECT_FALSE(game.Timer7.Enabled());
    EXPECT_EQ(game.plateBlinkTicks, c.lost == 6 ? 0 : 2 * (c.lost + 1));
    player.Wait(1000);
  }
}

TEST_F(Hands, ALossInTheModeNeitherAdvancesTheHandNorBlinks) {
  game.yakumanModeOn = 1;
  game.yakumanLevel = 5;
  player.PlaySpin(EastWind, WhiteDragon, SouthWind, SouthWind);
  EXPECT_EQ(game.handNumber, 0);
  EXPECT_FALSE(game.Timer7.Enabled());
}

TEST_F(Hands, AfterTheEighthHandATotalAsHighAsTheFifthScoreEntersTheHall) {
  for (const char* credits : {"50", "49"}) {
    Player p;
    p.LeaveTitleForTheTable();
    // Hand numbers count from 0, so 7 is the eighth and last hand.
    p.game.handNumber = 7;
    p.game.plateBlinkTicks = 0;
    p.game.Label3(1).caption = credits;
    p.PlaySpin(Characters2, Characters4, Characters9, SouthWind);  // 49 or 48 left
    EXPECT_EQ(p.game.gamePhase, GamePhase::GameOver);
    // The spin took the bet of 1, so the total is put back: 50 ties with the fifth score and
    // enters the hall, 49 does not.
    p.game.Label3(1).caption = credits;  // the total at the end
    p.Wait(400);
    EXPECT_FALSE(p.game.Image17.visible);
    EXPECT_FALSE(p.game.Timer7.Enabled());
    if (std::string(credits) == "50") {
      EXPECT_EQ(p.game.gamePhase, GamePhase::HighScoreEntry) << "a tie with the fifth score qualifies";
      EXPECT_EQ(p.game.Text1.top, 192);
    } else {
      EXPECT_EQ(p.game.Picture2.top, -153);
      p.Wait(1000);
      EXPECT_EQ(p.game.Picture2.top, 8) << "the panel follows a whole clock second later";
      EXPECT_EQ(p.game.gamePhase, GamePhase::GameOver);
    }
  }
}

TEST_F(Hands, YesStartsAFreshGameAndKeepsTheHallsListsAndReaches) {
  // A bet of 8 spends all the credits of a new game, so the loss leaves 0 and ends this one.
  game.Label3(0).caption = "8";
  game.winStreak = 2;
  game.reachCount = 3;
  game.tripletCount = 2;
  game.Image32(36).picture = game.Image34(4).picture;
  game.Label11.caption = "1";
  game.Label12.left = 60;
  game.yakumanModeOn = 1;
  game.yakumanLevel = 4;
  game.yakumanGamesPlayed = 2;
  player.PlaySpin(Characters4, Characters2, Characters9, SouthWind);  // from the level-4 tables; a loss
  ASSERT_EQ(game.Label3(1).caption, "0");
  player.Wait(1000);
  EXPECT_EQ(game.Picture2.top, 8);
  player.Click(game.Image24);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_EQ(game.Label3(1).caption, "8");
  EXPECT_EQ(game.Label3(0).caption, "1");
  EXPECT_EQ(game.Picture2.top, -153);
  EXPECT_EQ((std::pair{game.Label12.left, game.Label12.top}), (std::pair{320, 56}));
  EXPECT_EQ(game.Image20.picture, game.Image28(0).picture);
  EXPECT_EQ(game.Image21.picture, game.Image29(1).picture);
  for (std::int16_t field : {game.handNumber, game.winStreak, game.yakumanModeOn, game.yakumanLevel,
                             game.yakumanGamesPlayed, game.tripletCount}) {
    EXPECT_EQ(field, 0);
  }
  EXPECT_EQ(game.Image32(36).picture, game.Image34(14).picture);
  EXPECT_TRUE(game.Image17.visible);
  // Unlike the fields above, these two outlast a new game.
  EXPECT_EQ(game.reachCount, 3);
  EXPECT_EQ(game.Label11.caption, "1");
}

TEST_F(Hands, PointingChoosesYesOrNoByThePictureOnShow) {
  game.gamePhase = GamePhase::GameOver;
  game.Picture2.top = 8;
  player.PointAt(game.Image25);
  EXPECT_EQ(game.noSelected, 1);
  EXPECT_EQ(game.Image25.picture, game.Image26(2).picture);
  EXPECT_EQ(game.Image24.picture, game.Image26(1).picture);
  // Both lit (as after YES with NO chosen): pointing at either changes nothing.
  game.Image24.picture = game.Image26(0).picture;
  // YES already shows its lit picture, so pointing at it counts as no change and noSelected stays
  // 1.
  player.PointAt(game.Image24);
  player.PointAt(game.Image25);
  EXPECT_EQ(game.noSelected, 1);
  EXPECT_EQ(game.Image24.picture, game.Image26(0).picture);
}

TEST_F(Hands, NoEndsTheProgramAlsoWithThePanelStillHidden) {
  game.gamePhase = GamePhase::GameOver;
  // DeclineContinue acts in this phase even with the panel out of view, while ContinueGame in the
  // next test does nothing until it is shown.
  game.DeclineContinue();
  EXPECT_TRUE(player.ProgramEnded());
  EXPECT_EQ(game.Image25.picture, game.Image26(2).picture);
}

TEST_F(Hands, YesActsOnlyOnTheShownPanel) {
  game.gamePhase = GamePhase::GameOver;
  game.Label3(1).caption = "0";
  game.ContinueGame();
  EXPECT_EQ(game.gamePhase, GamePhase::GameOver);
  EXPECT_EQ(game.Label3(1).caption, "0");
}

}  // namespace
}  // namespace nagitama::testing
