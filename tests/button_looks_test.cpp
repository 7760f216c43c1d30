#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

class ButtonLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    player.LeaveTitleForTheTable();
    player.platform.drawWhenUnscripted = 0.0;
  }
  Player player;
  Form1& game = player.game;
};

TEST_F(ButtonLooks, APressShowsThePressedLookOnlyWhereThePressActs) {
  const Picture* grey = game.Image5.picture;
  player.Press(game.Image5);  // STOP 2 in Idle
  player.Release(game.Image5);
  EXPECT_EQ(game.Image5.picture, grey);
  player.Press(game.Image8, MouseButton::Right);  // any button shows it
  EXPECT_EQ(game.Image8.picture, game.Image42.picture);
  player.Release(game.Image8, MouseButton::Right);
  EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "only the left button clicks";
  player.Click(game.Image8);
  EXPECT_EQ(game.Image8.picture, game.Image9.picture) << "START's click greys it";
  player.Press(game.Image40);
  EXPECT_EQ(game.Image40.picture, game.Image48(1).picture) << "Menu shows no press during a spin";
}

TEST_F(ButtonLooks, TheResultOkShowsPressedThenLitThenGrey) {
  game.reel1Symbol = game.reel2Symbol = game.reel3Symbol = Tile::Characters3;
  game.gamePhase = GamePhase::Stop3Armed;
  game.JudgeReels();
  player.Press(game.Image23);
  EXPECT_EQ(game.Image23.picture, game.Image46.picture);
  player.Release(game.Image1(0));  // released away from it: lit again, nothing accepted
  EXPECT_EQ(game.Image23.picture, game.Image45.picture);
  EXPECT_EQ(game.gamePhase, GamePhase::ResultShown);
  player.Click(game.Image23);
  EXPECT_EQ(game.Image23.picture, game.Image47.picture);
}

TEST_F(ButtonLooks, QuitKeepsItsPressedLookWhenReleasedAway) {
  player.Press(game.Image41);
  player.Release(game.Image8);
  EXPECT_EQ(game.Image41.picture, game.Image48(5).picture);
  EXPECT_FALSE(player.ProgramEnded());
}

}  // namespace
}  // namespace nagitama::testing
