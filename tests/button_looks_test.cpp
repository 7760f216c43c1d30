/*
 * Checks which picture a table button shows when the mouse goes down on it, when it is released
 * over it or elsewhere, and after a click. The expected looks are pictures held by other Image
 * members, so a look is compared as a pointer to a shared Picture, not by content. Some tests send
 * mouse events through Player; the phase table calls the mouse-down handlers of Form1 directly and
 * sets gamePhase by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
  // Bound to a part of `player`, so it must stay declared after it: members are initialized in the
  // order of their declaration.
  Form1& game = player.game;
};

TEST_F(ButtonLooks, APressShowsThePressedLookOnlyWhereThePressActs) {
  // Taken before the press, since the pointer is the only record of the earlier look.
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

TEST_F(ButtonLooks, EachButtonsPressedLookShowsInExactlyItsPhases) {
  using P = GamePhase;
  // Written out by hand: a phase added to GamePhase is checked only once it is listed here too.
  const P allPhases[] = {P::Idle,
                         P::Busy,
                         P::Stop1Armed,
                         P::Stop2Armed,
                         P::Stop3Armed,
                         P::ChanceWindow,
                         P::ResultShown,
                         P::GameOver,
                         P::HighScoreEntry,
                         P::HighScoreNamed,
                         P::ChanceBoardShown,
                         P::HandRecordEntry,
                         P::HandRecordNamed,
                         P::PunListShown,
                         P::PayoutLimitWait,
                         P::Title};
  // Holds references, so a row sees the button as it is now. The handlers run without a mouse
  // event, and so whatever the phase.
  const struct {
    void (Form1::*mouseDown)();
    Image& button;
    const Image& pressed;
    std::vector<P> phases;  // empty: every phase
  } rows[] = {
      {&Form1::ShowStartPressed, game.Image8, game.Image42, {P::Idle}},
      {&Form1::ShowStop2Pressed, game.Image5, game.Image43, {P::Stop2Armed}},
      {&Form1::ShowChancePressed, game.Image16, game.Image44, {P::ChanceWindow}},
      {&Form1::ShowResultOkPressed, game.Image23, game.Image46, {P::ResultShown}},
      {&Form1::ShowBoardOkPressed, game.Image33, game.Image46, {P::ChanceBoardShown, P::Busy}},
      {&Form1::ShowHighScoreOkPressed, game.Image37, game.Image46, {P::HighScoreEntry, P::HighScoreNamed, P::Busy}},
      {&Form1::ShowNoPressed, game.Image25, game.Image26(5), {P::GameOver}},
      {&Form1::ShowMenuButtonPressed, game.Image40, game.Image48(2), {P::Idle}},
      {&Form1::ShowQuitPressed, game.Image41, game.Image48(5), {}},
      {&Form1::ShowMenuItem3Pressed, game.Image51, game.Image54(8), {}},
  };
  for (const auto& row : rows) {
    for (P phase : allPhases) {
      // No row has this as its pressed picture, so a press that acts is bound to change it.
      // Setting it anew each time keeps the last phase's pressed look from passing for this one's.
      const Picture* before = game.Image45.picture;
      row.button.picture = before;
      game.gamePhase = phase;
      (game.*row.mouseDown)();
      // For Image33 the list holds Busy, so the count is 1 and Image46's picture is expected; in
      // Idle the count is 0 and the button must keep `before`.
      const bool acts = row.phases.empty() || std::count(row.phases.begin(), row.phases.end(), phase) > 0;
      EXPECT_EQ(row.button.picture, acts ? row.pressed.picture : before)
          << row.button.name << " in phase " << static_cast<int>(phase);
    }
  }
}

TEST_F(ButtonLooks, TheResultOkShowsPressedThenLitThenGrey) {
  // Three equal symbols and the last stop's phase let JudgeReels bring up the result without a
  // spin.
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

// Unlike the result's OK, Image41 is not put back by a release elsewhere, yet that release must
// not count as its click.
TEST_F(ButtonLooks, QuitKeepsItsPressedLookWhenReleasedAway) {
  player.Press(game.Image41);
  player.Release(game.Image8);
  EXPECT_EQ(game.Image41.picture, game.Image48(5).picture);
  EXPECT_FALSE(player.ProgramEnded());
}

}  // namespace
}  // namespace nagitama::testing
