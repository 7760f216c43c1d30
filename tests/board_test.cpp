/*
 * Follows results from the reels onto the hand-chance board, the pun-hand list and the two halls,
 * up to the saved files. Most steps set the reel symbols and call UpdateCollections directly, then
 * press the OK pictures through Player, since the phase left by one step decides what the next OK
 * does. Counts, flags and captions build up within one game, so the table-driven tests that need a
 * fresh start make a new Player for each row.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using namespace Tile;

// Starts each test at the table with an empty board. Record stands in for a whole spin and Ok
// presses the board's OK.
class Board : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }
  // Settles a paid result on these reels, as the settlement's last ending does.
  void Record(TileIndex d, TileIndex e, TileIndex f) {
    game.reel1Symbol = d;
    game.reel2Symbol = e;
    game.reel3Symbol = f;
    // Busy is neither Idle nor a page's phase, so whichever phase is found afterwards was set by
    // UpdateCollections.
    game.gamePhase = GamePhase::Busy;
    game.UpdateCollections();
  }
  void Ok() { player.Click(game.Image33); }
  // Gives the picture names of one group of three slots, each followed by a blank. Image34_14 is
  // the face-down picture, and lower numbers are tile indices.
  std::string Slots(int first) const {
    std::string names;
    for (int s = first; s < first + 3; ++s) names += game.Image32(s).picture->name + " ";
    return names;
  }
  Player player;
  Form1& game = player.game;
};

TEST_F(Board, TripletsFillTheirRowsAndASecondWhiteLeavesTheDragonsRow) {
  Record(WhiteDragon, WhiteDragon, WhiteDragon);
  EXPECT_EQ(game.gamePhase, GamePhase::ChanceBoardShown);
  EXPECT_EQ((std::pair{game.Picture3.left, game.Picture3.top}), (std::pair{0, 0}));
  // One white triplet fills three rows at once: slots 36 on for triplets, 18 on for honours and 0
  // on for dragons.
  EXPECT_EQ(Slots(36), "Image34_9 Image34_9 Image34_9 ");
  EXPECT_EQ(Slots(18), "Image34_9 Image34_9 Image34_9 ");
  EXPECT_EQ(Slots(0), "Image34_9 Image34_9 Image34_9 ");
  EXPECT_EQ(game.dragonTripletFlags, 1);
  Ok();
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_EQ((std::pair{game.Picture3.left, game.Picture3.top}), (std::pair{632, 320}));
  Record(WhiteDragon, WhiteDragon, WhiteDragon);
  // The second white counts again as a triplet and as an honour, but its dragon digit is already
  // set, so the flags stay 1 and the green dragon's slots from 3 stay face down.
  EXPECT_EQ(game.tripletCount, 2);
  EXPECT_EQ(game.honourTripletCount, 2);
  EXPECT_EQ(game.dragonTripletFlags, 1);
  EXPECT_EQ(Slots(3), "Image34_14 Image34_14 Image34_14 ");
  Record(EastWind, EastWind, EastWind);
  EXPECT_EQ(Slots(42), "Image34_12 Image34_12 Image34_12 ");
  EXPECT_EQ(Slots(24), "Image34_12 Image34_12 Image34_12 ");
}

TEST_F(Board, RunsOfCharactersFillOnceInRisingOrderAndOthersAreNotRecorded) {
  // The lowest tile, Characters4, has index 3, which makes this run 1: its slots start at 9 + 3 *
  // 1 = 12 and its flag digit is 10. The slots show 4-5-6 whatever the reel order.
  Record(Characters6, Characters4, Characters5);
  EXPECT_EQ(Slots(12), "Image34_3 Image34_4 Image34_5 ");
  EXPECT_EQ(game.straightRunFlags, 10);
  Ok();
  Record(Characters5, Characters4, Characters6);
  EXPECT_EQ(game.gamePhase, GamePhase::ChanceBoardShown) << "an old run still shows the board";
  EXPECT_EQ(game.straightRunFlags, 10);
  Ok();
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  // The lowest index is 1, which is no multiple of 3, so the board is not brought back from its
  // place at 632.
  Record(Characters2, Characters3, Characters4);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "2-3-4 is no row's run";
  EXPECT_EQ(game.Picture3.left, 632);
}

TEST_F(Board, CompletedRowsAwardByTheirPriorityAndTheirHallRow) {
  // The name box's top gives the hall row, as 40 + 24 * row: 136 is row 4 and 184 is row 6. The
  // last column is the hidden-hand caption, which only 全一色 changes here.
  const struct {
    const char* what;
    TileIndex triplets[3];  // 0xFF: none
    int dragonSets;
    int runs;  // recorded 1-2-3, 4-5-6 and 7-8-9
    int textTop;
    int award;
    const char* flagsAfter;
  } awards[] = {
      {"三刻子", {Characters2, Characters5, EastWind}, 0, 0, 136, 100, "0"},
      {"字一色 over 三刻子", {EastWind, SouthWind, WhiteDragon}, 0, 0, 88, 200, "0"},
      {"大三元 over 三刻子 and 字一色", {WhiteDragon, GreenDragon, RedDragon}, 0, 0, 40, 300, "0"},
      {"全一色 of a number tile", {Characters9, Characters9, Characters9}, 0, 0, 184, 500, "1"},
      {"全一色 of an honour tile", {SouthWind, SouthWind, SouthWind}, 0, 0, 184, 500, "1"},
      {"一気通貫", {0xFF, 0xFF, 0xFF}, 0, 3, 64, 300, "0"},
      {"大三色", {0xFF, 0xFF, 0xFF}, 3, 0, 112, 200, "0"},
  };
  for (const auto& a : awards) {
    SCOPED_TRACE(a.what);
    Player p;
    Form1& g = p.game;
    p.Click(g.Picture8);
    // No OK comes between the results, so the counts add up until a single OK finds the row
    // complete.
    auto record = [&g](TileIndex d, TileIndex e, TileIndex f) {
      g.reel1Symbol = d;
      g.reel2Symbol = e;
      g.reel3Symbol = f;
      g.UpdateCollections();
    };
    for (TileIndex t : a.triplets) {
      if (t != 0xFF) record(t, t, t);
    }
    // The dragons come in mixed order, as a set counts in any order.
    for (int k = 0; k < a.dragonSets; ++k) record(RedDragon, WhiteDragon, GreenDragon);
    for (int k = 0; k < a.runs; ++k)
      record(static_cast<TileIndex>(3 * k), static_cast<TileIndex>(3 * k + 1), static_cast<TileIndex>(3 * k + 2));
    g.Label3(0).caption = "2";
    p.Click(g.Image33);
    EXPECT_EQ(g.gamePhase, GamePhase::HandRecordEntry);
    EXPECT_EQ(g.Text2.top, a.textTop);
    // The game starts with 8 credits and the bet is 2, so 三刻子 at 100 gives 8 + 2 * 100 = 208.
    EXPECT_EQ(g.Label3(1).caption, std::to_string(8 + 2 * a.award));
    EXPECT_EQ(g.Label10.caption, a.flagsAfter);
    const int row = (a.textTop - 40) / 24;
    // This matters for row 6, whose labels start hidden and are shown by the award.
    EXPECT_TRUE(g.Label9(18 + row).visible);
    EXPECT_EQ(g.Label9(26 + row).foreColor, Colors::Yellow);
  }
}

TEST_F(Board, OpenedFromTheMenuItsOkOnlyClosesIt) {
  // Three triplets would earn an award if OK looked at the counts alone; the phase, which is not
  // ChanceBoardShown, has to prevent it.
  game.tripletCount = 3;
  player.Click(game.Image40);
  player.PointAt(game.Image52);
  player.Click(game.Image52);
  EXPECT_EQ(game.menuPageOpen, 1);
  player.Click(game.Image33);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  EXPECT_EQ(game.menuPageOpen, 0);
  // The menu parks the page at 696, while the OK after a recorded result puts it at 632.
  EXPECT_EQ(game.Picture3.left, 696);
  EXPECT_EQ(game.tripletCount, 3) << "nothing awarded";
}

TEST_F(Board, APunHandIsListedOnceAndItsOkSavesTheList) {
  // This is slot 2 of kPunHands, with flag digit 100 and picture 3, so slot and picture numbers
  // differ.
  Record(WhiteDragon, WhiteDragon, Characters7);
  EXPECT_EQ(game.gamePhase, GamePhase::PunListShown);
  EXPECT_EQ(game.Label11.caption, "100");
  EXPECT_EQ(game.Label8(2).caption, "ダブルオー７");
  EXPECT_EQ(game.Image35(2).picture, game.Image39(3).picture);
  player.Click(game.Image36);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_EQ((std::pair{game.Picture4.left, game.Picture4.top}), (std::pair{408, 240}));
  EXPECT_TRUE(player.platform.FileBytes("goroyaku.nmx"));
  Record(WhiteDragon, WhiteDragon, Characters7);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "already listed";
  Record(Characters3, Characters5, Characters7);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "3, 5, 7 is no pun";
  Record(Characters7, Characters5, Characters3);
  // The digit 10000 is added to the 100 already there.
  EXPECT_EQ(game.Label11.caption, "10100");
}

TEST_F(Board, PunFlagsFromADamagedFileAreReadAsANumber) {
  // Only a units digit of exactly 1 counts as listed: 11 has it, 12 does not, and 1.9 is cut to 1
  // first. Text that is no number sets no flag. The 30-digit number is read as a double, and
  // doubles of that size are all even, so its units digit cannot be 1.
  const struct {
    const char* flags;
    bool listed;
  } cases[] = {{"abc", false}, {"11", true}, {"12", false}, {"1.9", true}, {"123456789012345678901234567890", false}};
  for (const auto& c : cases) {
    game.Label11.caption = c.flags;
    Record(Characters1, Characters1, WhiteDragon);  // the units digit
    EXPECT_EQ(game.gamePhase, c.listed ? GamePhase::Idle : GamePhase::PunListShown) << c.flags;
  }
}

// Takes over Board's fixture unchanged, so the hall tests get a suite name of their own.
class Halls : public Board {};

TEST_F(Halls, AHighScoreTakesItsRowTheNameAndIsSavedAtTheSecondOk) {
  // Each total is placed among the stored scores, which end in 150, 100 and 50. 150 goes above its
  // equal, to row 2; 99 falls between 100 and 50, to row 4; 300 and 301 lie below no stored score
  // and take row 0.
  const struct {
    const char* total;
    int row;
  } totals[] = {{"150", 2}, {"50", 4}, {"300", 0}, {"301", 0}, {"99", 4}, {"100", 3}};
  for (const auto& t : totals) {
    // Entering a score shifts the hall, so every total needs a game of its own.
    Player p;
    Form1& g = p.game;
    p.Click(g.Picture8);
    g.Label3(1).caption = t.total;
    g.EnterHighScore();
    EXPECT_EQ(g.Text1.top, 64 + 32 * t.row) << t.total;
    EXPECT_EQ(g.Label9(5 + t.row).caption, t.total);
    EXPECT_EQ(g.Label9(10 + t.row).caption, "26/12/21");
    EXPECT_EQ(g.Label9(t.row).foreColor, Colors::Yellow);
  }
  // 150 moves the old 150 and 100 down and drops the 50.
  game.Label3(1).caption = "150";
  game.EnterHighScore();
  EXPECT_EQ(game.Label9(2).caption, "yuvi") << "until OK the old name stays under the box";
  // The rows move down from the bottom up, 3 to 4 before 2 to 3, so each name is copied before it
  // is overwritten.
  EXPECT_EQ(game.Label9(3).caption, "yuvi");
  EXPECT_EQ(game.Label9(4).caption, "sorbek");
  EXPECT_EQ(game.Label9(8).caption, "150");
  EXPECT_EQ(game.Label9(9).caption, "100");
  player.Type("ab ");  // Space types a blank, and its release confirms the name
  EXPECT_EQ(game.gamePhase, GamePhase::HighScoreNamed);
  EXPECT_EQ(game.Label9(2).caption, "ab ");
  EXPECT_FALSE(game.Text1.visible);
  EXPECT_EQ(game.Text1.text, "");
  // The first OK only takes the name; the file is written at the second.
  EXPECT_FALSE(player.platform.FileBytes("high.nmx"));
  player.Click(game.Image37);
  EXPECT_EQ(game.gamePhase, GamePhase::GameOver);
  EXPECT_EQ(game.Picture2.top, 8);
  EXPECT_EQ(game.Picture5.left, 368);
  EXPECT_EQ(game.Label9(2).foreColor, Colors::White);
  EXPECT_TRUE(player.platform.FileBytes("high.nmx"));
}

TEST_F(Halls, TheHandRecordHallTakesTheNameClearsTheRowsSavesAndMayStopThePlay) {
  // Three different number tiles complete 三刻子 alone, hall row 4, whose name cell is Label9(18 +
  // 4).
  for (TileIndex t : {Characters2, Characters5, Characters8}) Record(t, t, t);
  player.Click(game.Image33);  // 三刻子
  player.Type("Zed");
  player.Click(game.Image38);
  EXPECT_EQ(game.gamePhase, GamePhase::HandRecordNamed);
  EXPECT_EQ(game.Label9(22).caption, "Zed");
  EXPECT_EQ(Slots(36), "Image34_1 Image34_1 Image34_1 ") << "cleared only when the hall closes";
  // Set after the award was paid, as the limit is checked only when the second OK closes the hall.
  game.Label3(1).caption = "100000000";
  player.Click(game.Image38);
  EXPECT_EQ(game.tripletCount, 0);
  EXPECT_EQ(Slots(36), "Image34_14 Image34_14 Image34_14 ");
  EXPECT_EQ(game.Label9(22).foreColor, Colors::White);
  // The hidden-hand file is saved along with the hall even though its caption is still 0.
  EXPECT_EQ(player.platform.FileBytes("kakusi.nmx"), "\"0\"\r\n");
  EXPECT_TRUE(player.platform.FileBytes("yakuman.nmx"));
  EXPECT_EQ(game.Label3(1).caption, "99999999");
  EXPECT_EQ(game.gamePhase, GamePhase::PayoutLimitWait);
  EXPECT_EQ(game.Label12.caption, "打 ち 止 め ！");
  // The stop goes on to the high-score hall by itself once the wait is over, without another
  // press.
  player.Wait(2000);
  EXPECT_EQ(game.gamePhase, GamePhase::HighScoreEntry);
}

}  // namespace
}  // namespace nagitama::testing
