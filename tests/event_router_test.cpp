/*
 * Drives the event router through Player and checks which control gets a pointer or key event, and
 * what the name boxes make of typed and composed text. Routing replaces the handlers of four
 * controls with ones that write to a log, which Take hands over and empties. Composing starts
 * instead from the high-score entry with a composition open, and its tests read the game's own
 * state: the box's text and composition, the phase and the pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

// Records the events that reach a few controls of the table.
class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    player.Click(game.Picture8);  // leave the title
    for (Control* c : std::initializer_list<Control*>{&game.Image8, &game.Image13, &game.Picture1, &game.Image23}) {
      // Assigning these replaces the handlers the controls had, so a pointer event on one of the
      // four only leaves a log line.
      c->Click = [this, c] { log.push_back(c->name + " click"); };
      c->MouseDown = [this, c](int button) { log.push_back(c->name + " down " + std::to_string(button)); };
      c->MouseUp = [this, c](int button) { log.push_back(c->name + " up " + std::to_string(button)); };
      c->MouseMove = [this, c] { log.push_back(c->name + " move"); };
    }
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  Player player;
  Form1& game = player.game;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// All rules act on one player in turn, so each has to end with nothing pressed and with the
// controls shown as before.
TEST_F(Routing, PointerEventsFollowThePressReleaseAndClickRules) {
  const struct {
    const char* rule;
    void (*act)(Player&);
    Log expected;
  } rules[] = {
      {"a click is a press and a release over the same control",
       [](Player& p) { p.Click(p.game.Image8); },
       {"Image8 move", "Image8 down 1", "Image8 up 1", "Image8 click"}},
      {"only the left button clicks",
       [](Player& p) { p.Click(p.game.Image8, MouseButton::Right); },
       {"Image8 move", "Image8 down 2", "Image8 up 2"}},
      {"the pressed control keeps the pointer: release elsewhere is no click",
       [](Player& p) {
         p.Press(p.game.Image8);
         p.Release(p.game.Image13);
       },
       {"Image8 down 1", "Image8 up 1"}},
      {"moves while pressed go to the pressed control",
       [](Player& p) {
         p.Press(p.game.Image8);
         p.PointAt(p.game.Image13);
         p.Release(p.game.Image8);
       },
       {"Image8 down 1", "Image8 move", "Image8 up 1", "Image8 click"}},
      {"a release with nothing pressed goes nowhere", [](Player& p) { p.Release(p.game.Image8); }, {}},
      {"a pressed control that is hidden loses the pointer",
       [](Player& p) {
         // Once the pressed control is hidden the press is forgotten: the move goes to what lies
         // under the pointer, and the later release gives Image8 neither an up nor a click.
         p.Press(p.game.Image8);
         p.game.Image8.visible = false;
         p.PointAt(p.game.Image13);
         p.ReleaseAt(10, 10);
         p.game.Image8.visible = true;
       },
       {"Image8 down 1", "Image13 move"}},
      {"the window's bare felt takes no events", [](Player& p) { p.ClickAt(5, 150); }, {}},
  };
  for (const auto& rule : rules) {
    rule.act(player);
    EXPECT_EQ(Take(), rule.expected) << rule.rule;
  }
}

TEST_F(Routing, TheTopmostControlUnderThePointerTakesTheEvent) {
  // The result panel slides over START; its OK and the panel itself lie above.
  game.Picture1.left = 16;
  // START lies under this point too, but the panel above it takes the whole click.
  player.ClickAt(game.Image8.left + 5, game.Image8.top + 5);
  player.Click(game.Image23);
  EXPECT_EQ(Take(), (Log{"Picture1 move", "Picture1 down 1", "Picture1 up 1", "Picture1 click", "Image23 move",
                         "Image23 down 1", "Image23 up 1", "Image23 click"}));
  EXPECT_EQ(player.router.ControlAt(game.Image8.left + 5, game.Image8.top + 5), &game.Picture1);
  game.Image8.visible = false;
  // With the panel back at 296 and START hidden, no control is left at the point, so the router
  // gives nullptr.
  game.Picture1.left = 296;
  EXPECT_EQ(player.router.ControlAt(game.Image8.left + 5, game.Image8.top + 5), nullptr) << "hidden";
}

TEST_F(Routing, KeysReachTheWindowBeforeTheFocusedNameBoxWhichGetsThemToo) {
  game.Picture5.left = 0;
  game.Picture5.top = 0;
  game.Text1.visible = true;
  game.SetFocus(game.Text1);
  player.Type("ab");
  // Left puts the caret between a and b, so c gives "acb". Backspace takes that c away and leaves
  // the caret after a, which is why the x further down gives "axb".
  player.TapKey(Key::Left);
  player.Type("c");
  EXPECT_EQ(game.Text1.text, "acb");
  player.TapKey(Key::Backspace);
  EXPECT_EQ(game.Text1.text, "ab");

  // The window sees X first: its key-down shows Quit pressed, the box still
  // takes the letter, and the key-up ends the program.
  player.PressKey(Key::X);
  EXPECT_EQ(game.Image41.picture, game.Image48(5).picture);
  player.router.TextTyped("x");
  EXPECT_EQ(game.Text1.text, "axb");
  EXPECT_FALSE(player.ProgramEnded());
  player.ReleaseKey(Key::X);
  EXPECT_TRUE(player.ProgramEnded());
}

// Focus alone is not enough: a box that is not visible drops typed text even though SetFocus named
// it.
TEST_F(Routing, AHiddenNameBoxTakesNoKeys) {
  game.SetFocus(game.Text1);
  player.Type("ab");
  EXPECT_EQ(game.Text1.text, "");
}

TEST_F(Routing, PressingANameBoxGivesItTheFocus) {
  game.Picture6.left = 0;
  game.Picture6.top = 0;
  game.Text2.visible = true;
  player.Click(game.Text2);
  EXPECT_EQ(game.focus, &game.Text2);
}

// A name being typed into the high-score hall, "ab" committed, and an input
// method composing "かん" after it.
class Composing : public ::testing::Test {
 protected:
  void SetUp() override {
    player.LeaveTitleForTheTable();
    game.Label3(1).caption = "1000";
    game.EnterHighScore();
    player.Type("ab");
    // The caret comes in characters and is kept in UTF-8 bytes: 2 characters of three bytes each
    // become 6.
    player.router.TextComposed("かん", 2, 0);
  }
  bool OkLooksPressed() const { return game.Image37.picture == game.Image46.picture; }

  Player player;
  Form1& game = player.game;
};

TEST_F(Composing, TheCompositionIsNoPartOfTheNameUntilCommittedAndCancellingDropsIt) {
  EXPECT_EQ(game.Text1.text, "ab");
  EXPECT_EQ(game.Text1.composition, (Composition{"かん", 6, 6, 6}));
  player.router.TextComposed("漢", 0, 1);
  // Start 0 and length 1 mark the one character, so the clause runs from byte 0 to byte 3.
  EXPECT_EQ(game.Text1.composition, (Composition{"漢", 0, 0, 3})) << "the caret and the clause it converts";
  player.router.TextTyped("漢");
  EXPECT_EQ(game.Text1.text, "ab漢");
  EXPECT_FALSE(game.Text1.Composing()) << "the commit takes the composition's place";

  player.router.TextComposed("じ", -1, -1);
  EXPECT_EQ(game.Text1.composition, (Composition{"じ", 3, 3, 3})) << "no caret given: at the end";
  player.router.TextComposed("", 0, 0);
  EXPECT_FALSE(game.Text1.Composing());
  EXPECT_EQ(game.Text1.text, "ab漢");

  // OK takes the committed name only.
  player.router.TextComposed("き", 1, 0);
  // き is still uncommitted here, so it is dropped and does not reach the hall's caption.
  player.Click(game.Image37);
  EXPECT_EQ(game.Label9(0).caption, "ab漢");
  EXPECT_FALSE(game.Text1.Composing());
}

// The ways run in turn on one player, and each leaves a composition open for the next. A Space
// pressed while composing belongs to the input method up to its release, even if the text is
// committed in between, as in the fourth way; otherwise that release would confirm the name.
TEST_F(Composing, SpaceConvertsAndNeitherTypesABlankNorConfirmsWhateverOfItArrives) {
  const struct {
    const char* arrives;
    void (*act)(Player&);
    const char* name;
  } ways[] = {
      {"press and release", [](Player& p) { p.TapKey(Key::Space); }, "ab"},
      {"a press the input method took, and the release",
       [](Player& p) {
         p.router.KeyDownTakenByInputMethod(Key::Space);
         p.router.KeyUp(Key::Space);
       },
       "ab"},
      {"the release alone", [](Player& p) { p.router.KeyUp(Key::Space); }, "ab"},
      {"a press while composing, released once the conversion is committed",
       [](Player& p) {
         p.router.KeyDownTakenByInputMethod(Key::Space);
         p.router.TextComposed("漢", 0, 1);
         p.router.KeyDownTakenByInputMethod(Key::Space);  // the key repeats
         p.router.TextTyped("感");
         p.router.KeyUp(Key::Space);
         p.router.TextComposed("かん", 2, 0);
       },
       "ab感"},
  };
  for (const auto& way : ways) {
    way.act(player);
    EXPECT_EQ(game.gamePhase, GamePhase::HighScoreEntry) << way.arrives;
    EXPECT_FALSE(OkLooksPressed()) << way.arrives;
    EXPECT_EQ(game.Text1.text, way.name) << way.arrives;
  }

  // Once nothing is composed, Space is the window's again: a blank, then the
  // release confirms; also when the input method takes the press and types a
  // wide blank itself.
  player.router.TextComposed("", 0, 0);
  player.router.KeyDownTakenByInputMethod(Key::Space);
  EXPECT_TRUE(OkLooksPressed());
  player.router.TextTyped("　");
  player.router.KeyUp(Key::Space);
  EXPECT_EQ(game.gamePhase, GamePhase::HighScoreNamed);
  EXPECT_EQ(game.Label9(0).caption, "ab感　");
}

// X is the window's key even during a composition: the press shows Quit pressed on either path,
// and the program ends at the release, not before, even though the x has joined the composition
// meanwhile.
TEST(ComposingAName, XQuitsWhetherTheInputMethodTakesItOrNot) {
  for (const bool taken : {false, true}) {
    Player p;
    p.LeaveTitleForTheTable();
    p.game.Label3(1).caption = "1000";
    p.game.EnterHighScore();
    p.router.TextComposed("か", 1, 0);
    taken ? p.router.KeyDownTakenByInputMethod(Key::X) : p.router.KeyDown(Key::X);
    EXPECT_EQ(p.game.Image41.picture, p.game.Image48(5).picture) << "taken " << taken;
    p.router.TextComposed("かx", 2, 0);
    EXPECT_FALSE(p.ProgramEnded());
    p.router.KeyUp(Key::X);
    EXPECT_TRUE(p.ProgramEnded()) << "taken " << taken;
  }
}

TEST_F(Composing, TheEditingKeysAreTheInputMethodsWhileItComposes) {
  // None of these may reach the box: Left or Home would move the caret from 2, and Backspace would
  // cut "ab". With the composition cancelled, the same Backspace takes the b.
  for (const int key : {Key::Backspace, Key::Delete, Key::Left, Key::Home}) player.TapKey(key);
  EXPECT_EQ(game.Text1.text, "ab");
  EXPECT_EQ(game.Text1.caret, 2u);
  player.router.TextComposed("", 0, 0);
  player.TapKey(Key::Backspace);
  EXPECT_EQ(game.Text1.text, "a");
}

}  // namespace
}  // namespace nagitama::testing
