// The monkey's own machinery: its invariants pass sound play and each one
// catches the state it names; what it expects a start-up to read back is
// what the game reads back; a seed always plays the same events.
#include "tests/monkey/Monkey.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "tests/monkey/Invariants.h"
#include "tests/monkey/SavedRecords.h"
#include "tests/support/Player.h"

namespace nagitama::monkey {
namespace {

using testing::Player;

// Gives "none" where nothing is broken, so that a failed expectation prints a name on both sides.
std::string FirstBrokenName(const Observation& observation) {
  const Invariant* broken = FirstBroken(observation);
  return broken ? broken->name : "none";
}

// Leaves the observation's other fields at their defaults, so the form's state is what gets
// judged.
std::string FirstBrokenName(const Form1& game) {
  const std::vector<const Image*> slots = BoardSlotsOf(game);
  return FirstBrokenName(Observation{game, slots});
}

// Plays one hand from the title to the high-score hall and checks after each step, since what
// counts as sound depends on the phase. A check that is too strict fails here, with the name of
// the invariant and the moment it tripped.
TEST(MonkeyInvariants, HoldThroughSoundPlay) {
  Player player;
  Form1& game = player.game;
  EXPECT_EQ(FirstBrokenName(game), "none") << "on the title";
  player.LeaveTitleForTheTable();
  EXPECT_EQ(FirstBrokenName(game), "none") << "at the table";
  // The equal tiles make a hand that reaches at STOP 2 and opens the chance window, so one hand
  // passes through the later phases checked below.
  player.StartSpinShowing(Tile::Characters1, Tile::Characters1, Tile::Characters1, Tile::Characters2);
  EXPECT_EQ(FirstBrokenName(game), "none") << "STOP 1 armed";
  player.Click(game.Image4);
  player.Click(game.Image5);
  EXPECT_EQ(FirstBrokenName(game), "none") << "after a reach at STOP 2";
  player.Click(game.Image6);
  EXPECT_EQ(FirstBrokenName(game), "none") << "in the chance window";
  player.Click(game.Image16);
  EXPECT_EQ(FirstBrokenName(game), "none") << "with the result shown";
  player.Click(game.Image23);
  EXPECT_EQ(FirstBrokenName(game), "none") << "in the settlement's wait";
  player.Wait(1000);
  // An assertion and not an expectation: the clicks that follow start from the board, and from
  // another phase they would test something else.
  ASSERT_EQ(game.gamePhase, GamePhase::ChanceBoardShown);
  EXPECT_EQ(FirstBrokenName(game), "none") << "with the board shown";
  player.Click(game.Image33);
  player.Click(game.Image40);
  player.TapKey(Key::Space);
  EXPECT_EQ(FirstBrokenName(game), "none") << "with the high-score hall shown from the menu";
}

// Breaks one thing at a time in a game that is sound at the table. FirstBroken gives a single
// invariant, so an edit must not also trip one that is checked before the invariant it is meant
// for. A new case has to keep to that.
TEST(MonkeyInvariants, EachCatchesTheStateItNames) {
  struct Case {
    const char* invariant;
    std::function<void(Form1&)> breakIt;
  };
  const Case cases[] = {
      {"menu-open-only-in-busy", [](Form1& g) { g.menuCursor = 5; }},
      {"board-state-in-range", [](Form1& g) { g.tripletCount = 4; }},
      {"bet-and-credits-plain", [](Form1& g) { g.Label3(0).caption = "08"; }},
      {"credits-in-range", [](Form1& g) { g.Label3(1).caption = "-8"; }},
      {"reel-1-turns-until-stop-1", [](Form1& g) { g.Timer1.SetEnabled(true); }},
      {"chance-timers-exactly-in-window", [](Form1& g) { g.Timer3.SetInterval(200); }},
      {"busy-is-one-of-its-waits", [](Form1& g) { g.gamePhase = GamePhase::Busy; }},
      {"result-panel-in-place-exactly-for-its-result", [](Form1& g) { g.Picture1.left = 16; }},
      {"pages-at-their-places", [](Form1& g) { g.Picture5.left = 100; }},
      {"name-box-only-in-its-entry", [](Form1& g) { g.Text2.visible = true; }},
      {"payout-limit-banner-in-its-wait",
       [](Form1& g) {
         g.Label12.left = 72;
         g.Label12.top = 8;
       }},
      {"table-hidden-under-menu-and-result", [](Form1& g) { g.Image15(2).visible = false; }},
      {"coin-pointer-under-a-coin", [](Form1& g) { g.Image17.visible = false; }},
      {"riichi-sticks-show-the-streak", [](Form1& g) { g.Image27(0).visible = true; }},
      {"game-ends-only-at-its-end",
       [](Form1& g) {
         g.gamePhase = GamePhase::GameOver;
         g.Picture2.top = 8;
       }},
      {"hidden-rows-follow-their-flags", [](Form1& g) { g.Label10.caption = "2"; }},
      {"pun-list-follows-its-flags", [](Form1& g) { g.Label11.caption = "2"; }},
  };
  for (const Case& c : cases) {
    // A new player for each case, so that one broken state does not carry over into the next.
    Player player;
    player.LeaveTitleForTheTable();
    c.breakIt(player.game);
    EXPECT_EQ(FirstBrokenName(player.game), c.invariant);
  }
  // The last three invariants judge what the observation says beside the form. The game therefore
  // stays sound on its title, and the observation's fields are filled in by hand, by position.
  Player player;
  const std::vector<const Image*> slots = BoardSlotsOf(player.game);
  EXPECT_EQ(FirstBrokenName(Observation{player.game, slots, {}, true}), "movement-loops-end");
  // The list is empty and the flag false here, so the pair 1 and 0 is what must trip the
  // invariant.
  EXPECT_EQ(FirstBrokenName(Observation{player.game, slots, {}, false, 1, 0}), "files-written-only-when-confirmed");
  EXPECT_EQ(FirstBrokenName(Observation{player.game, slots, {"high.nmx"}}), "start-up-reads-back-the-last-save");
}

// One game saves into a folder and a second one starts over the same folder. The second's captions
// must then equal what SavedRecords worked out without reading the file.
TEST(SavedRecords, ExpectWhatTheNextStartUpReadsBack) {
  Player first;
  SavedRecords saved;
  saved.TakeAsFound(first.game);
  // A double quote and a character that code page 932 lacks do not come back as typed.
  first.game.Label9(0).caption = "say \"hi\" 😀";
  first.game.Label9(5).caption = "99999999";
  // Both edits are to captions of the same file, so it is named once, and the three untouched
  // files are not named.
  EXPECT_EQ(saved.Differences(first.game), std::vector<std::string>{"high.nmx"});
  // Saved reads the captions from the form and not from the disk. It must therefore follow the
  // write with no edit in between, or it would expect captions that the file does not hold.
  first.game.WriteHighScoreFile();
  saved.Saved(first.game, kHighScores);

  Player second({.folder = first.platform.folder});
  // Digits come back exactly as they were, unlike the name above.
  EXPECT_EQ(second.game.Label9(5).caption, "99999999");
  EXPECT_TRUE(saved.Differences(second.game).empty());
}

TEST(Monkey, ASeedPlaysTheSameEventsEveryTime) {
  std::ostringstream firstTrace, secondTrace;
  // The two monkeys share nothing but the seed, and each has a stream of its own, so equal traces
  // mean that the seed alone decides the play.
  const auto first = Monkey(7, &firstTrace).PlayUntil(2000);
  const auto second = Monkey(7, &secondTrace).PlayUntil(2000);
  // Two empty traces would be equal as well; more than 2000 characters shows that the events were
  // written.
  EXPECT_GT(firstTrace.str().size(), 2000u);
  EXPECT_EQ(firstTrace.str(), secondTrace.str());
  // Must hold before the values are compared, as second is dereferenced when first alone has been
  // tested.
  ASSERT_EQ(first.has_value(), second.has_value());
  if (first) {
    EXPECT_EQ(first->event, second->event);
    EXPECT_EQ(first->state, second->state);
  }
}

}  // namespace
}  // namespace nagitama::monkey
