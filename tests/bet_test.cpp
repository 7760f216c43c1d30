/*
 * Checks how coin presses change the bet and how pointing at a coin moves the pointer. The fixture
 * first clicks away the title, then each test sets the bet and credits captions or the phase by
 * hand, acts through Player as a user would, and reads the captions back. The bet is Label3(0) and
 * the credits that cap it are Label3(1).
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

class Bet : public ::testing::Test {
 protected:
  void SetUp() override { player.Click(game.Picture8); }
  Image& CoinOf(Form1::Coin coin) {
    switch (coin) {
      case Form1::Coin::One:
        return game.Image13;
      case Form1::Coin::Ten:
        return game.Image12;
      case Form1::Coin::Hundred:
        return game.Image11;
      case Form1::Coin::All:
        return game.Image14;
    }
    // Reached only by a value that has no case above.
    return game.Image13;
  }
  Player player;
  Form1& game = player.game;
};

TEST_F(Bet, EachCoinRaisesWithTheLeftButtonAndLowersWithAnyOther) {
  using C = Form1::Coin;
  // Raising adds the coin's worth, except that a bet of 1 gives way to it: Hundred makes 1 into
  // 100 but 2 into 102. The credits cap the result, so 495 and Ten give 500, not 505. Lowering
  // stops at 1, as with 5 less 10, and the All coin goes straight to either end.
  const struct {
    const char *bet, *credits;
    C coin;
    int button;
    const char* after;
  } presses[] = {
      {"1", "8", C::Ten, MouseButton::Left, "8"},
      {"1", "8", C::Hundred, MouseButton::Left, "8"},
      {"1", "8", C::All, MouseButton::Left, "8"},
      {"1", "8", C::One, MouseButton::Right, "1"},
      {"1", "10", C::Ten, MouseButton::Left, "10"},
      {"1", "500", C::Hundred, MouseButton::Left, "100"},
      {"2", "500", C::Ten, MouseButton::Left, "12"},
      {"2", "500", C::Hundred, MouseButton::Left, "102"},
      {"15", "500", C::Ten, MouseButton::Right, "5"},
      {"5", "500", C::Ten, MouseButton::Middle, "1"},
      {"250", "500", C::Hundred, MouseButton::Right, "150"},
      {"495", "500", C::Ten, MouseButton::Left, "500"},
      {"8", "8", C::One, MouseButton::Left, "8"},
      {"8", "8", C::Ten, MouseButton::Left, "8"},
      {"8", "8", C::Hundred, MouseButton::Left, "8"},
      {"7", "8", C::All, MouseButton::Right, "1"},
      {"1", "1", C::One, MouseButton::Left, "1"},
      {"1", "1", C::Ten, MouseButton::Left, "1"},
      {"1", "1", C::All, MouseButton::Right, "1"},
      {"3", "8", C::One, MouseButton::Left, "4"},
  };
  // All rows share one game, so both captions are set anew before each press.
  for (const auto& p : presses) {
    game.Label3(0).caption = p.bet;
    game.Label3(1).caption = p.credits;
    player.Press(CoinOf(p.coin), p.button);
    player.Release(CoinOf(p.coin), p.button);
    EXPECT_EQ(game.Label3(0).caption, p.after)
        << "bet " << p.bet << " of " << p.credits << ", coin " << static_cast<int>(p.coin) << ", button " << p.button;
  }
}

TEST_F(Bet, ACappedBetIsACopyOfTheCreditsCaption) {
  // The leading blanks show that the text itself is copied; the bare number 40 would not carry
  // them.
  game.Label3(1).caption = "  40";
  player.Press(game.Image14);
  EXPECT_EQ(game.Label3(0).caption, "  40");
}

TEST_F(Bet, PressesOutsideIdleChangeNothingButPointingAlwaysMovesThePointer) {
  // In Idle this same click on Ten would raise the bet from 1 to 8, the credits at the start, so
  // an unchanged 1 shows that the phase blocks it.
  game.gamePhase = GamePhase::Busy;
  game.Image17.visible = false;
  player.Click(game.Image12);
  EXPECT_EQ(game.Label3(0).caption, "1");
  player.PointAt(game.Image12);
  EXPECT_EQ(game.Image17.left, 170);
  EXPECT_FALSE(game.Image17.visible) << "a hidden pointer moves unseen";
  const struct {
    Image* coin;
    int left;
  } pointer[] = {{&game.Image14, 106}, {&game.Image11, 138}, {&game.Image12, 170}, {&game.Image13, 202}};
  // The pointer's places lie 32 apart, from 106 for All to 202 for One.
  for (const auto& p : pointer) {
    player.PointAt(*p.coin);
    EXPECT_EQ(game.Image17.left, p.left);
  }
}

}  // namespace
}  // namespace nagitama::testing
