/*
 * Checks the ways out of the program, which are the X key, the Quit button and the closing of the
 * window, and that other keys leave it running, with a fresh player for each attempt.
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

TEST(Quit, TheXKeyEndsTheProgramInEveryPhaseEvenOnTheTitle) {
  for (const GamePhase phase : {GamePhase::Title, GamePhase::Idle, GamePhase::Busy, GamePhase::ChanceWindow,
                                GamePhase::HighScoreEntry, GamePhase::PayoutLimitWait, GamePhase::GameOver}) {
    Player player;
    // Set directly and not reached by play, so the key is tried against the phase alone.
    player.game.gamePhase = phase;
    player.PressKey(Key::X);
    // Pressing changes the look and releasing ends the program, so the two halves are checked
    // apart.
    EXPECT_EQ(player.game.Image41.picture, player.game.Image48(5).picture) << "pressed look first";
    EXPECT_FALSE(player.ProgramEnded());
    player.ReleaseKey(Key::X);
    EXPECT_TRUE(player.ProgramEnded()) << static_cast<int>(phase);
  }
}

TEST(Quit, TheQuitButtonEndsTheProgram) {
  Player player;
  // Leaves the title first, so that the button is clicked at the table.
  player.Click(player.game.Picture8);
  player.Click(player.game.Image41);
  EXPECT_TRUE(player.ProgramEnded());
}

TEST(Quit, ClosingTheWindowEndsTheProgramWithoutSaving) {
  Player player;
  player.router.CloseRequested();
  EXPECT_TRUE(player.ProgramEnded());
  for (const char* file : {"high.nmx", "yakuman.nmx", "kakusi.nmx", "goroyaku.nmx"}) {
    // An empty result means that the file was not written.
    EXPECT_FALSE(player.platform.FileBytes(file)) << file;
  }
}

TEST(Quit, OtherKeysDoNotQuit) {
  Player player;
  player.TapKey('Z');
  player.TapKey(Key::M);
  EXPECT_FALSE(player.ProgramEnded());
}

}  // namespace
}  // namespace nagitama::testing
