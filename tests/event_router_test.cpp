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
  player.ClickAt(game.Image8.left + 5, game.Image8.top + 5);
  player.Click(game.Image23);
  EXPECT_EQ(Take(), (Log{"Picture1 move", "Picture1 down 1", "Picture1 up 1", "Picture1 click", "Image23 move",
                         "Image23 down 1", "Image23 up 1", "Image23 click"}));
  EXPECT_EQ(player.router.ControlAt(game.Image8.left + 5, game.Image8.top + 5), &game.Picture1);
  game.Image8.visible = false;
  game.Picture1.left = 296;
  EXPECT_EQ(player.router.ControlAt(game.Image8.left + 5, game.Image8.top + 5), nullptr) << "hidden";
}

TEST_F(Routing, KeysReachTheWindowBeforeTheFocusedNameBoxWhichGetsThemToo) {
  game.Picture5.left = 0;
  game.Picture5.top = 0;
  game.Text1.visible = true;
  game.SetFocus(game.Text1);
  player.Type("ab");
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

}  // namespace
}  // namespace nagitama::testing
