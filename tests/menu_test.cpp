/*
 * Drives the menu with the mouse: opening it over the table, moving its highlight, showing and
 * parking a page, and closing it again. Pointing sets menuCursor, and a click counts only on the
 * item that the cursor names, so the tests point before they click. The platform's count of
 * movement steps is never reset and serves to check how far the panel's animation ran.
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

class Menu : public ::testing::Test {
 protected:
  void SetUp() override { player.LeaveTitleForTheTable(); }
  // Packs the highlighted items into one decimal number: 3 means item 3 alone, 0 means none, and
  // 24 would mean that 2 and 4 are lit together. One comparison thus also proves that no second
  // item is lit.
  int Highlighted() const {
    const Image* items[] = {&game.Image49, &game.Image50, &game.Image51, &game.Image52, &game.Image53};
    int highlighted = 0;
    for (int k = 1; k <= 5; ++k) {
      // The looks in Image54 come in threes per item, with the highlighted one first: item 3 uses
      // index 6.
      if (items[k - 1]->picture == game.Image54(3 * (k - 1)).picture) highlighted = highlighted * 10 + k;
    }
    return highlighted;
  }
  Player player;
  Form1& game = player.game;
};

TEST_F(Menu, OpensOverTheTableWithItsFirstItemHighlighted) {
  game.winStreak = 3;
  player.Click(game.Image40);
  EXPECT_EQ(game.gamePhase, GamePhase::Busy);
  EXPECT_EQ(game.menuCursor, 1);
  EXPECT_EQ(Highlighted(), 1);
  EXPECT_TRUE(game.Picture7.visible);
  EXPECT_EQ(game.Picture7.height, 177);
  // Opening moves one pixel a step, so 168 is 177 - 9; the other steps were counted earlier.
  EXPECT_EQ(player.platform.movementSteps, 153 + 64 + 168) << "the first opening grows from 9";
  EXPECT_FALSE(game.Image1(0).visible);
  EXPECT_FALSE(game.Label3(1).visible);
  EXPECT_TRUE(game.Label3(0).visible) << "the bet stays below the menu";
  EXPECT_EQ(game.Image40.picture, game.Image48(1).picture);
  player.Click(game.Image14);
  EXPECT_EQ(game.Label3(0).caption, "1") << "the coins do nothing while the menu is open";
  player.Click(game.Image40);
  EXPECT_EQ(game.Image40.picture, game.Image48(1).picture) << "nor does the Menu button";
}

TEST_F(Menu, PointingHighlightsAndOnlyTheHighlightedItemOpensItsPage) {
  player.Click(game.Image40);
  player.PointAt(game.Image51);
  EXPECT_EQ(game.menuCursor, 3);
  EXPECT_EQ(Highlighted(), 3);
  // Press and Release come without PointAt, so the cursor stays on item 3. Index 5 below is 3 * 1
  // + 2, the pressed look of item 2.
  player.Press(game.Image50);
  player.Release(game.Image50);  // the press moved no cursor: no click on another item
  EXPECT_EQ(game.Image50.picture, game.Image54(5).picture) << "its pressed look stays";
  EXPECT_EQ(game.menuPageOpen, 0);
  player.PointAt(game.Image51);
  player.Click(game.Image51);
  EXPECT_EQ(game.menuPageOpen, 1);
  EXPECT_EQ((std::pair{game.Picture4.left, game.Picture4.top}), (std::pair{0, 0}));
  player.Click(game.Image36);
  EXPECT_EQ(game.menuPageOpen, 0);
  EXPECT_EQ(game.Picture4.left, 696);
  EXPECT_EQ(game.menuCursor, 3) << "the same item stays highlighted";
}

TEST_F(Menu, ClosingShrinksItShowsTheTableAndOneStickPerWin) {
  game.winStreak = 3;
  player.Click(game.Image40);
  player.PointAt(game.Image53);
  const int before = player.platform.movementSteps;
  player.Click(game.Image53);
  // Closing goes from 177 down to 1 by two pixels a step: 176 / 2 = 88. Opening again takes single
  // pixels, hence the 176 added at the end.
  EXPECT_EQ(player.platform.movementSteps - before, 88);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle);
  EXPECT_EQ(game.menuCursor, 0);
  EXPECT_FALSE(game.Picture7.visible);
  EXPECT_EQ(game.Picture7.height, 1);
  EXPECT_EQ(game.Image40.picture, game.Image48(0).picture);
  EXPECT_TRUE(game.Image1(2).visible);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(game.Image27(k).visible, k < 3) << k;
  player.Click(game.Image40);
  EXPECT_EQ(Highlighted(), 1) << "it opens again on item 1";
  EXPECT_EQ(player.platform.movementSteps - before, 88 + 176) << "later openings grow from 1";
}

TEST_F(Menu, OpensOnlyWhenIdle) {
  for (GamePhase phase : {GamePhase::Busy, GamePhase::ResultShown, GamePhase::GameOver, GamePhase::Title}) {
    game.gamePhase = phase;
    // Called directly, so the check covers OpenMenu's own test of the phase and not just the
    // button in front of it.
    game.OpenMenu();
    EXPECT_FALSE(game.Picture7.visible);
  }
}

}  // namespace
}  // namespace nagitama::testing
