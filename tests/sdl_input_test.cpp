/*
 * Checks how SDL input becomes game input at three points: KeyCodeOf turning a keysym into a key
 * code, Deliver passing mouse events to the control under the pointer, and InputMethodKeys
 * recovering keys that an input method has taken. The mouse and raw key tests send their events
 * through a Player's router and then read the log, pictures, captions or game phase. For
 * InputMethodKeys the order of calls is what matters: raw keys and SDL events go to See in turn,
 * and QueueEmptied settles what is still held back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/InputMethodKeys.h"
#include "platform/sdl/SdlInput.h"
#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

TEST(SdlKeys, TheKeypadMovesTheCaretWithNumLockOffAndIsLeftToTypedTextWithItOn) {
  const struct {
    SDL_Keycode sym;
    Uint16 mod;
    int code;
  } keys[] = {
      {SDLK_KP_4, KMOD_NONE, Key::Left},
      {SDLK_KP_8, KMOD_NONE, Key::Up},
      {SDLK_KP_6, KMOD_NONE, Key::Right},
      {SDLK_KP_2, KMOD_NONE, Key::Down},
      {SDLK_KP_7, KMOD_NONE, Key::Home},
      {SDLK_KP_1, KMOD_NONE, Key::End},
      {SDLK_KP_PERIOD, KMOD_NONE, Key::Delete},
      {SDLK_KP_5, KMOD_NONE, 0},
      {SDLK_KP_4, KMOD_NUM, 0},
      {SDLK_KP_8, KMOD_NUM | KMOD_SHIFT, 0},
      {SDLK_KP_PERIOD, KMOD_NUM, 0},
      {SDLK_KP_ENTER, KMOD_NUM, Key::Enter},
      {SDLK_LEFT, KMOD_NUM, Key::Left},
      {SDLK_DOWN, KMOD_NONE, Key::Down},
      {SDLK_x, KMOD_LSHIFT, Key::X},
      {SDLK_m, KMOD_CAPS | KMOD_NUM, Key::M},
      {SDLK_7, KMOD_NONE, '7'},
      {SDLK_F1, KMOD_NONE, 0},
  };
  // A code of 0 means the key is not handled as a key press. Keypad 4 gives Left without Num Lock
  // and 0 with it, while keypad Enter keeps its code either way.
  for (const auto& k : keys) {
    SDL_Keysym keysym{};
    keysym.sym = k.sym;
    keysym.mod = k.mod;
    EXPECT_EQ(KeyCodeOf(keysym), k.code) << SDL_GetKeyName(k.sym) << " with modifiers " << k.mod;
  }
}

// SDL's mouse events as the window receives them, over one control of the
// table whose events are logged.
class SdlButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    player.Click(game.Picture8);  // leave the title
    // These handlers record the order of the events, which the expected logs compare along with
    // their content.
    game.Image8.MouseDown = [this](int button) { log.push_back("down " + std::to_string(button)); };
    game.Image8.MouseUp = [this](int button) { log.push_back("up " + std::to_string(button)); };
    game.Image8.Click = [this] { log.push_back("click"); };
  }
  void Send(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    // Five pixels inside Image8, so that the hit test finds it.
    event.button.x = game.Image8.left + 5;
    event.button.y = game.Image8.top + 5;
    Deliver(event, player.router);
  }

  Player player;
  // Bound to a member of player, so it must be declared after it.
  Form1& game = player.game;
  std::vector<std::string> log;
};

TEST_F(SdlButtons, EveryButtonPressesAndReleasesButOnlyTheLeftOneClicks) {
  using Log = std::vector<std::string>;
  const struct {
    Uint8 sdlButton;
    Log expected;
  } buttons[] = {
      {SDL_BUTTON_LEFT, {"down 1", "up 1", "click"}}, {SDL_BUTTON_RIGHT, {"down 2", "up 2"}},
      {SDL_BUTTON_MIDDLE, {"down 4", "up 4"}},        {SDL_BUTTON_X1, {"down 8", "up 8"}},
      {SDL_BUTTON_X2, {"down 16", "up 16"}},
  };
  // SDL numbers the buttons 1 to 5 as left, middle, right, X1, X2, while the game uses one bit for
  // each: the middle button is 2 in SDL but 4 here, and the right one is 3 in SDL but 2 here.
  for (const auto& b : buttons) {
    Send(SDL_MOUSEBUTTONDOWN, b.sdlButton);
    Send(SDL_MOUSEBUTTONUP, b.sdlButton);
    // The exchange also empties the log, so each button is compared with its own events alone.
    EXPECT_EQ(std::exchange(log, {}), b.expected) << "SDL button " << int{b.sdlButton};
  }
}

TEST(SideButtons, LowerTheBetOnTheCoinsAndStartNothing) {
  Player player;
  Form1& game = player.game;
  player.LeaveTitleForTheTable();
  game.Label3(0).caption = "5";
  player.Press(game.Image13, MouseButton::X1);
  EXPECT_EQ(game.Label3(0).caption, "4");
  player.Release(game.Image13, MouseButton::X1);
  player.Press(game.Image12, MouseButton::X2);
  EXPECT_EQ(game.Label3(0).caption, "1");
  player.Release(game.Image12, MouseButton::X2);

  for (const int button : {MouseButton::X1, MouseButton::X2}) {
    player.Click(game.Image8, button);
    // Long enough for a spin to show itself if one had started: the phase would leave Idle and the
    // bet would come off the 8 credits.
    player.Wait(1500);
    EXPECT_EQ(game.gamePhase, GamePhase::Idle) << "button " << button;
    EXPECT_EQ(game.Label3(1).caption, "8") << "button " << button;
  }
}

// The X key events beneath SDL's, on a name being typed, as the game loop
// shows them to InputMethodKeys.
class TakenKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    player.LeaveTitleForTheTable();
    // Well above the designed scores of 300 down to 50, so a name is asked for.
    game.Label3(1).caption = "1000";
    game.EnterHighScore();
  }
  void Raw(bool press, unsigned keycode, unsigned long time, int code) {
    keys.See(RawKey{press, keycode, time, code}, player.router);
  }
  void Sdl(Uint32 type) {
    SDL_Event event{};
    // Only the type is set, so these tests depend on the kind of event and not on its content.
    event.type = type;
    keys.See(event, player.router);
  }
  bool QuitLooksPressed() const { return game.Image41.picture == game.Image48(5).picture; }

  static constexpr unsigned kX = 53, kSpace = 65;  // X key codes of a PC keyboard
  Player player;
  Form1& game = player.game;
  InputMethodKeys keys;
};

TEST_F(TakenKeys, AKeyThatSdlPassesOnIsLeftToSdlsOwnEvent) {
  Raw(true, kX, 10, Key::X);
  Sdl(SDL_KEYDOWN);
  Sdl(SDL_TEXTINPUT);
  // Nothing may be left to deliver here: the SDL_KEYDOWN already answered the raw press, and a
  // second delivery would press the key twice.
  keys.QueueEmptied(player.router);
  EXPECT_FALSE(QuitLooksPressed());
}

TEST_F(TakenKeys, AKeyThatNoSdlEventFollowsReachesTheWindowBeforeWhatTheInputMethodMadeOfIt) {
  player.router.TextComposed("か", 1, 0);
  Raw(true, kX, 10, Key::X);
  EXPECT_FALSE(QuitLooksPressed()) << "not before it is known to be taken";
  Sdl(SDL_TEXTEDITING);
  EXPECT_TRUE(QuitLooksPressed());
  // No SDL event follows this release, so it stays held until the queue is empty; only then does
  // it complete the press and end the program.
  Raw(false, kX, 20, Key::X);
  EXPECT_FALSE(player.ProgramEnded());
  keys.QueueEmptied(player.router);
  EXPECT_TRUE(player.ProgramEnded());
}

TEST_F(TakenKeys, TheReleaseThatXSendsForARepeatIsNoRelease) {
  // Space held in a name: each repeat comes as a release and a press at one
  // moment; a release would confirm the name.
  Raw(true, kSpace, 10, Key::Space);
  // The same key and the same time, 40, mark this pair as a repeat. The release at 70 has no press
  // beside it and so counts.
  Raw(false, kSpace, 40, Key::Space);
  Raw(true, kSpace, 40, Key::Space);
  keys.QueueEmptied(player.router);
  EXPECT_EQ(game.gamePhase, GamePhase::HighScoreEntry);
  Raw(false, kSpace, 70, Key::Space);
  keys.QueueEmptied(player.router);
  EXPECT_EQ(game.gamePhase, GamePhase::HighScoreNamed) << "the release at last";
}

}  // namespace
}  // namespace nagitama::testing
