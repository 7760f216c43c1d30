/*
 * Drives the game through its opening seconds on simulated time and checks where the title pieces
 * stand, which clock text was stamped and which phase the game is in. Each test builds its own
 * Player, moves time on with Wait and acts through Click or by calling the form directly. Waits
 * add up within a test, so a later check depends on the earlier ones. The first group follows the
 * build-up undisturbed; the second leaves the title early and checks that the timers carry on.
 */
#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

struct Place {
  int left, top;
  friend bool operator==(const Place&, const Place&) = default;
};
Place PlaceOf(const Control& c) { return {c.left, c.top}; }

TEST(TitleSequence, BuildsUpInThreeStepsOneClockSecondApart) {
  Player player;
  Form1& g = player.game;
  player.Wait(999);
  EXPECT_EQ(PlaceOf(g.Image55(0)), (Place{-43, 32})) << "black for the first second";
  EXPECT_EQ(PlaceOf(g.Image55(1)), (Place{128, -58}));
  EXPECT_EQ(PlaceOf(g.Image55(2)), (Place{300, 32}));

  // 999 + 1 ms lands exactly on the first tick.
  player.Wait(1);
  EXPECT_EQ(PlaceOf(g.Image55(0)), (Place{65, 32})) << "one pixel past the end test's 64";
  EXPECT_EQ(PlaceOf(g.Image55(1)), (Place{128, 32}));
  EXPECT_EQ(PlaceOf(g.Image55(2)), (Place{192, 32}));
  // Steps are two pixels long: each side tile covers 108 pixels in 54 steps, the upper one 90 in
  // 45. From -43 the left tile meets only odd values, so it passes 64 and rests at 65.
  EXPECT_EQ(player.platform.movementSteps, 54 + 54 + 45);
  EXPECT_FALSE(g.Image55(3).visible);
  EXPECT_FALSE(g.Timer11.Enabled());
  EXPECT_TRUE(g.Timer12.Enabled());

  player.Wait(1000);
  EXPECT_TRUE(g.Image55(3).visible);
  EXPECT_EQ(PlaceOf(g.Image55(3)), (Place{136, 104}));
  EXPECT_EQ(player.platform.movementSteps, 153 + 64);
  EXPECT_FALSE(g.Label3(3).visible);

  player.Wait(1000);
  EXPECT_TRUE(g.Image55(4).visible);
  EXPECT_TRUE(g.Label3(2).visible);
  EXPECT_TRUE(g.Label3(3).visible);
  EXPECT_FALSE(g.Timer13.Enabled());
  EXPECT_EQ(g.gamePhase, GamePhase::Title);
}

TEST(TitleSequence, StepsStampTheClockAndTheLastOneDoesNot) {
  Player player;
  Form1& g = player.game;
  player.Wait(1000);
  EXPECT_EQ(g.Label1(0).caption, "12:00:01");
  player.Wait(1000);
  EXPECT_EQ(g.Label1(0).caption, "12:00:02");
  player.Wait(1000);
  EXPECT_EQ(g.Label1(0).caption, "12:00:02");
}

TEST(LeavingTheTitle, EachWayUncoversTheTable) {
  // waitFirst lets the build-up reach the target before the click: the numeral shows at 2000 ms,
  // the subtitle and the labels at 3000.
  const struct {
    const char* way;
    Control& (*target)(Form1&);
    int waitFirst;
  } ways[] = {
      {"the title screen", [](Form1& g) -> Control& { return g.Picture8; }, 0},
      {"a title tile", [](Form1& g) -> Control& { return g.Image55(1); }, 1000},
      {"the numeral", [](Form1& g) -> Control& { return g.Image55(3); }, 2000},
      {"the subtitle", [](Form1& g) -> Control& { return g.Image55(4); }, 3000},
      {"the prompt", [](Form1& g) -> Control& { return g.Label3(3); }, 3000},
      {"the notice line", [](Form1& g) -> Control& { return g.Label3(2); }, 3000},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    Player player;
    player.Wait(way.waitFirst);
    player.Click(way.target(player.game));
    EXPECT_EQ(player.game.gamePhase, GamePhase::Idle);
    EXPECT_EQ(PlaceOf(player.game.Picture8), (Place{600, 0}));
  }
}

TEST(LeavingTheTitle, TheLabelHandlerActsOnlyInTheTitlePhase) {
  Player player;
  Form1& g = player.game;
  player.Click(g.Picture8);
  // The same handler serves the bet and credits figures on the table.
  player.Click(g.Label3(0));
  player.Click(g.Label3(1));
  EXPECT_EQ(g.gamePhase, GamePhase::Idle);
  EXPECT_EQ(g.Label3(0).caption, "1");
  EXPECT_EQ(g.Label3(1).caption, "8");
  // From Idle a wrongful leave would go unnoticed, since leaving ends in Idle too; from Busy the
  // change would show.
  g.gamePhase = GamePhase::Busy;
  g.LeaveTitleByLabel();
  EXPECT_EQ(g.gamePhase, GamePhase::Busy);
}

TEST(LeavingTheTitle, PendingStepsRunOnUnseenAndStillStamp) {
  Player player;
  Form1& g = player.game;
  player.Wait(300);
  player.Click(g.Picture8);
  player.Wait(700);
  EXPECT_EQ(PlaceOf(g.Image55(0)), (Place{65, 32}));
  EXPECT_EQ(g.Label1(0).caption, "12:00:01");
  player.Wait(2000);
  EXPECT_TRUE(g.Label3(3).visible);
  EXPECT_EQ(g.Label1(0).caption, "12:00:02");
  EXPECT_EQ(PlaceOf(g.Picture8), (Place{600, 0})) << "nothing moves the title screen back";
  EXPECT_EQ(g.gamePhase, GamePhase::Idle);
}

TEST(LeavingTheTitle, ALaterStampPostponesAPendingStep) {
  Player player({.startMsOfDay = (12 * 3600) * 1000 + 500});
  Form1& g = player.game;
  player.Click(g.Picture8);
  player.Wait(600);
  // The step needs a whole clock second since the stamp. At 12:00:01.5 a stamp of 12:00:01 gives
  // 0, so that tick moves nothing; at 12:00:02.5 it gives 1 and the tiles slide in.
  g.StampStartTime();  // as START does, at 12:00:01.1
  player.Wait(400);    // the title timer's first tick, at 12:00:01.5
  EXPECT_EQ(PlaceOf(g.Image55(0)), (Place{-43, 32}));
  player.Wait(1000);
  EXPECT_EQ(PlaceOf(g.Image55(0)), (Place{65, 32}));
}

}  // namespace
}  // namespace nagitama::testing
