/*
 * Plays the game through simulated keys and compares its phase, pictures and captions with what
 * the keys should have done. The fixture leaves the title first, so a test starts on the table in
 * Idle. Space and M change a button's look on the press and act on the release, while the arrows
 * act on the press; tests split a tap into PressKey and ReleaseKey where that difference counts.
 * Some tests write a phase or caption straight into the game to reach a situation without playing
 * up to it.
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using namespace Tile;

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    player.TapKey(Key::Space);  // leaves the title
    player.Wait(4000);
  }
  Player player;
  // Must stay below player: members are initialised in declaration order, and this reference binds
  // to a part of it.
  Form1& game = player.game;
};

TEST_F(Keyboard, SpaceLeavesTheTitle) {
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_EQ(game.Picture8.left, 600);
}

TEST_F(Keyboard, ASpinPlayedWithSpaceAlonePressesEachButtonInTurn) {
  // With the same tile for the draws that no script covers, the three reels are bound to end as a
  // triplet.
  player.platform.drawWhenUnscripted = DrawOf(Characters5, kCount);
  player.PressKey(Key::Space);
  EXPECT_EQ(game.Image8.picture, game.Image42.picture) << "key-down shows START pressed";
  player.ReleaseKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  player.PressKey(Key::Space);  // pressed in the wait ...
  player.Wait(1000);
  // The phase at the release decides what Space does, not the phase at the press, so a key held
  // through the wait still counts for STOP 1.
  player.ReleaseKey(Key::Space);  // ... and released once STOP 1 is armed: it stops reel 1
  EXPECT_EQ(game.gamePhase, GamePhase::Stop2Armed);
  player.TapKey(Key::Space);
  // The tap before stopped reel 2. Because 5, 5 is a reach, this release opens the chance window
  // instead of the result, and one more tap is needed to stop reel 3.
  player.PressKey(Key::Space);
  EXPECT_EQ(game.Image6.picture, game.Image43.picture);
  player.ReleaseKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::ChanceWindow) << "5, 5 is a reach";
  player.TapKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::ResultShown);
  player.TapKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  player.Wait(1000);
  EXPECT_EQ(game.gamePhase, GamePhase::ChanceBoardShown) << "a triplet of 5";
  player.TapKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
}

TEST_F(Keyboard, ArrowsMoveThePointerWithWrapAndChangeTheBetByThePointedCoin) {
  // The coins stand 32 apart from 106 to 202. From 202, three steps left reach 106 and the fourth
  // wraps to 202; the first step right then wraps back to 106.
  const struct {
    int key;
    int left;
  } moves[] = {{Key::Left, 170},  {Key::Left, 138},  {Key::Left, 106},  {Key::Left, 202},
               {Key::Right, 106}, {Key::Right, 138}, {Key::Right, 170}, {Key::Right, 202}};
  for (const auto& m : moves) {
    player.PressKey(m.key);
    EXPECT_EQ(game.Image17.left, m.left);
  }
  // Gives the bet room to grow, as it may not exceed the credits in Idle.
  game.Label3(1).caption = "500";
  player.TapKey(Key::Left);  // the 10 coin
  player.PressKey(Key::Up);
  EXPECT_EQ(game.Label3(0).caption, "10");
  player.PressKey(Key::Up);  // held: once per auto-repeat
  EXPECT_EQ(game.Label3(0).caption, "20");
  player.TapKey(Key::Left);
  player.TapKey(Key::Left);  // All
  player.TapKey(Key::Down);
  EXPECT_EQ(game.Label3(0).caption, "1");
}

TEST_F(Keyboard, MOpensTheMenuWhoseCursorUpAndDownWrap) {
  player.PressKey(Key::M);
  EXPECT_EQ(game.Image40.picture, game.Image48(2).picture);
  player.ReleaseKey(Key::M);
  EXPECT_EQ(game.menuCursor, 1);
  player.TapKey(Key::Up);
  EXPECT_EQ(game.menuCursor, 5);
  EXPECT_EQ(game.Image53.picture, game.Image54(12).picture);
  player.TapKey(Key::Down);
  EXPECT_EQ(game.menuCursor, 1);
  player.TapKey(Key::M);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy) << "M does nothing outside Idle";
  player.TapKey(Key::Space);  // opens the high-score hall
  EXPECT_EQ(game.menuPageOpen, 1);
  // The cursor still moves while a page is open, so Space now belongs to item 2 although the page
  // of item 1 is on show.
  player.TapKey(Key::Down);   // under the page, to the hand-record hall
  player.TapKey(Key::Space);  // acts on that hall's OK: it parks its own page
  EXPECT_EQ(game.menuPageOpen, 0);
  EXPECT_EQ(game.Picture5.left, 0) << "the page on show stays";
  EXPECT_EQ(game.Picture6.left, 696);
  player.TapKey(Key::Up);
  player.TapKey(Key::Up);  // item 5
  player.TapKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
}

TEST_F(Keyboard, LeftAndRightChooseYesOrNoAndSpacePressesTheChoice) {
  // Assigning the phase alone runs none of the steps that normally end a game, which is how the
  // panel is still hidden here.
  game.gamePhase = GamePhase::GameOver;  // the panel still hidden, right after the game ended
  player.TapKey(Key::Space);
  EXPECT_FALSE(player.ProgramEnded()) << "YES acts only on the shown panel";
  player.TapKey(Key::Right);
  EXPECT_EQ(game.noSelected, 1);
  EXPECT_EQ(game.Image25.picture, game.Image26(2).picture);
  EXPECT_EQ(game.Image24.picture, game.Image26(1).picture);
  player.TapKey(Key::Left);
  EXPECT_EQ(game.noSelected, 0);
  player.TapKey(Key::Right);
  player.TapKey(Key::Space);
  EXPECT_TRUE(player.ProgramEnded());
}

TEST_F(Keyboard, ANameTakesEveryKeyButXWhoseReleaseQuits) {
  game.Label3(1).caption = "1000";
  game.EnterHighScore();
  player.Type("mUp");
  EXPECT_EQ(game.Text1.text, "mUp");
  EXPECT_EQ(game.gamePhase, GamePhase::HighScoreEntry);
  // The letter reaches the box before the release quits, so the text has the x, yet no high-score
  // file is left behind.
  player.Type("x");
  EXPECT_EQ(game.Text1.text, "mUpx");
  EXPECT_TRUE(player.ProgramEnded());
  EXPECT_FALSE(player.platform.FileBytes("high.nmx"));
}

TEST_F(Keyboard, SpaceDoesNothingInThePayoutLimitWait) {
  game.gamePhase = GamePhase::PayoutLimitWait;
  const Picture* start = game.Image8.picture;
  player.TapKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::PayoutLimitWait);
  EXPECT_EQ(game.Image8.picture, start);
}

}  // namespace
}  // namespace nagitama::testing
