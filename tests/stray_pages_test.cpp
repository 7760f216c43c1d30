// A page opened from the menu can stay over the table once the menu closes:
// Space on the OK of another page parks that other page, and the menu then
// closes under the one on show. From there nothing may act on a table the
// player cannot see, and the page's OK only takes it away.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using namespace Tile;

class StrayPage : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }

  void Keys(std::initializer_list<int> keys) {
    for (const int key : keys) player.TapKey(key);
  }
  // M, open the high-score hall, park the hand-record hall's page instead,
  // then close the menu: the high-score hall stays over the table in Idle.
  void LeaveHighScoreHallOverTheTable() {
    Keys({Key::M, Key::Space, Key::Down, Key::Space, Key::Down, Key::Down, Key::Down, Key::Space});
    ASSERT_EQ(game.gamePhase, GamePhase::Idle);
    ASSERT_EQ((std::pair{game.Picture5.left, game.Picture5.top}), (std::pair{0, 0}));
  }
  void LeaveHandRecordHallOverTheTable() {
    Keys({Key::M, Key::Down, Key::Space, Key::Up, Key::Space, Key::Up, Key::Space});
    ASSERT_EQ(game.gamePhase, GamePhase::Idle);
    ASSERT_EQ((std::pair{game.Picture6.left, game.Picture6.top}), (std::pair{0, 0}));
  }
  bool OnTheWindow(const Control& control) const { return !VisibleWindowRect(control).Empty(); }
  bool AnyFileWritten() const {
    for (const char* name : {"high.nmx", "yakuman.nmx", "kakusi.nmx", "goroyaku.nmx"}) {
      if (player.platform.FileBytes(name)) return true;
    }
    return false;
  }

  Player player;
  Form1& game = player.game;
};

TEST_F(StrayPage, ItsOkInIdleOnlyTakesTheHallAway) {
  LeaveHighScoreHallOverTheTable();
  player.Click(game.Image37);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_FALSE(OnTheWindow(game.Picture5));
  EXPECT_EQ(game.Picture2.top, -153) << "no game-over panel in the middle of a game";
  EXPECT_FALSE(AnyFileWritten());

  LeaveHandRecordHallOverTheTable();
  player.Click(game.Image38);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_FALSE(OnTheWindow(game.Picture6));
  EXPECT_FALSE(AnyFileWritten());
}

TEST_F(StrayPage, SpaceTakesThePageAwayInsteadOfStartingAnUnseenSpin) {
  Keys({Key::Left, Key::Left, Key::Left, Key::Up});  // bet everything: 8 of 8
  LeaveHandRecordHallOverTheTable();
  const Rect okSpot = WindowBounds(game.Image38);
  player.platform.drawWhenUnscripted = DrawOf(Characters5, kCount);
  player.PressKey(Key::M);
  player.ReleaseKey(Key::M);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "no menu under the page";
  player.PressKey(Key::Space);
  EXPECT_EQ(game.Image8.picture, game.Image10.picture) << "START is not pressed under the page";
  player.ReleaseKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_EQ(game.Label3(1).caption, "8");
  EXPECT_FALSE(OnTheWindow(game.Picture6));

  // Where the hall's OK lay, the table is seen again.
  player.Wait(1000);
  player.ClickAt(okSpot.left + okSpot.width / 2, okSpot.top + okSpot.height / 2);
  player.TapKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  EXPECT_EQ(game.Label3(1).caption, "0");
  player.Wait(1000);
  EXPECT_EQ(game.gamePhase, GamePhase::Stop1Armed);
  player.TapKey(Key::Space);
  EXPECT_EQ(game.Label3(1).caption, "0") << "one bet for one spin";
}

// The hall OKs outside their own phases, as a click reaches them.
TEST_F(StrayPage, AHallsOkOutsideItsOwnPhasesOnlyParksIt) {
  struct Hall {
    PictureBox& page;
    Image& ok;
  };
  const Hall halls[] = {{game.Picture5, game.Image37}, {game.Picture6, game.Image38}};
  for (const Hall& hall : halls) {
    for (const GamePhase phase : {GamePhase::Idle, GamePhase::Busy, GamePhase::Stop1Armed, GamePhase::Stop3Armed,
                                  GamePhase::ChanceWindow, GamePhase::ResultShown, GamePhase::GameOver,
                                  GamePhase::ChanceBoardShown, GamePhase::PunListShown, GamePhase::PayoutLimitWait}) {
      hall.page.left = hall.page.top = 0;
      game.gamePhase = phase;
      hall.ok.Click();
      EXPECT_EQ(game.gamePhase, phase) << hall.page.name << " in phase " << static_cast<int>(phase);
      EXPECT_FALSE(OnTheWindow(hall.page)) << hall.page.name;
      EXPECT_EQ(game.Picture2.top, -153) << hall.page.name;
      EXPECT_EQ(game.menuPageOpen, 0);
    }
  }
  EXPECT_FALSE(AnyFileWritten());
}

TEST_F(StrayPage, TheBoardAndTheListLeftOverTheTableCanBeTakenAway) {
  // The board opened, the list's OK in its place, then the menu closed.
  Keys({Key::M, Key::Down, Key::Down, Key::Down, Key::Space, Key::Up, Key::Space, Key::Down, Key::Down, Key::Space});
  ASSERT_EQ(game.gamePhase, GamePhase::Idle);
  ASSERT_TRUE(OnTheWindow(game.Picture3));
  player.Click(game.Image33);
  EXPECT_FALSE(OnTheWindow(game.Picture3));
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);

  Keys({Key::M, Key::Down, Key::Down, Key::Space, Key::Down, Key::Space, Key::Down, Key::Space});
  ASSERT_EQ(game.gamePhase, GamePhase::Idle);
  ASSERT_TRUE(OnTheWindow(game.Picture4));
  player.TapKey(Key::Space);
  EXPECT_FALSE(OnTheWindow(game.Picture4));
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_FALSE(AnyFileWritten());
}

TEST_F(StrayPage, AResultPanelLeftInPlaceStillSlidesInToItsPlace) {
  game.Picture1.left = 16;  // as a stray hall's OK once left it, before YES
  player.platform.drawWhenUnscripted = DrawOf(Characters5, kCount);
  player.TapKey(Key::Space);
  player.Wait(1000);
  Keys({Key::Space, Key::Space, Key::Space, Key::Space});  // the three STOPs, and Chance! for 5, 5
  EXPECT_EQ(game.gamePhase, GamePhase::ResultShown);
  EXPECT_EQ(game.Picture1.left, 16);
}

// A control that is hidden takes no more pointer events, also while a button
// held on it keeps the pointer.
TEST_F(StrayPage, AHiddenMenuItemNoLongerTakesThePointer) {
  player.Click(game.Image40);
  player.PointAt(game.Image53);
  player.Press(game.Image53);
  player.TapKey(Key::Space);  // item 5: the menu closes under the held button
  ASSERT_EQ(game.gamePhase, GamePhase::Idle);
  player.MoveTo(150, 120);
  EXPECT_EQ(game.menuCursor, 0);
  player.ReleaseAt(150, 120);
  player.platform.drawWhenUnscripted = DrawOf(Characters5, kCount);
  player.TapKey(Key::Space);  // START
  player.TapKey(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy) << "Space does nothing in the spin's first second";
  EXPECT_TRUE(game.Timer4.Enabled());
  EXPECT_EQ(game.Label3(1).caption, "7");
}

TEST_F(StrayPage, TheMouseAloneCannotReachAHiddenItem) {
  player.Click(game.Image40);
  player.PointAt(game.Image53);
  const Rect item = VisibleWindowRect(game.Image53);
  const int x = item.left + item.width / 2, y = item.top + item.height / 2;
  player.PressAt(x, y, MouseButton::Right);
  player.ClickAt(x, y);  // the left button closes the menu; the right one is still held
  ASSERT_EQ(game.gamePhase, GamePhase::Idle);
  player.MoveTo(150, 120);
  EXPECT_EQ(game.menuCursor, 0);
}

}  // namespace
}  // namespace nagitama::testing
