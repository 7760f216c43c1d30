#include <gtest/gtest.h>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

constexpr int At(int h, int m, int s, int ms = 0) { return ((h * 60 + m) * 60 + s) * 1000 + ms; }

TEST(TimedWait, EndsOnlyOnceTheWholeSecondsHavePassedSinceTheStamp) {
  // Stamped late in a second: the clock's whole seconds turn over sooner than a full second.
  Player player({.startMsOfDay = At(12, 0, 0, 900)});
  Form1& game = player.game;
  game.StampStartTime();
  struct {
    int waitMs;
    bool over;
  } checks[] = {{50, false}, {100, true}};
  for (const auto& check : checks) {
    game.Timer4.SetEnabled(true);
    player.platform.Advance(check.waitMs);
    EXPECT_EQ(game.TimedWaitIsOver(game.Timer4, 1), check.over) << game.Label1(1).caption;
    EXPECT_EQ(game.Timer4.Enabled(), !check.over);
  }
}

TEST(TimedWait, NeverEndsEarlyAcrossMidnight) {
  Player player({.startMsOfDay = At(23, 59, 58)});
  Form1& game = player.game;
  game.StampStartTime();
  game.Timer5.SetEnabled(true);
  const struct {
    const char* now;
    bool over;
  } seconds[] = {{"23:59:59", false}, {"00:00:00", false}, {"00:00:01", true}};
  for (const auto& second : seconds) {
    player.platform.Advance(1000);
    EXPECT_EQ(game.TimedWaitIsOver(game.Timer5, 3), second.over) << second.now;
    EXPECT_EQ(game.Label1(1).caption, second.now);
  }
  EXPECT_FALSE(game.Timer5.Enabled());
}

// A clock set back (a daylight-saving change, a time correction) is no
// midnight: the wait neither ends at once nor waits for the lost time to
// come round again, but takes at most its own length once more.
TEST(TimedWait, AClockSetBackNeitherEndsTheWaitEarlyNorStallsIt) {
  const struct {
    const char* change;
    int backMs;
  } changes[] = {{"a second back", 2000}, {"an hour back", 3600 * 1000}, {"eleven hours back", 11 * 3600 * 1000}};
  for (const auto& change : changes) {
    Player player({.startMsOfDay = At(12, 0, 5)});
    Form1& game = player.game;
    player.platform.Advance(1000);
    game.StampStartTime();  // 12:00:06
    game.Timer5.SetEnabled(true);
    player.platform.SetWallClockBy(-change.backMs);
    int ticks = 0;
    while (game.Timer5.Enabled() && ticks < 10) {
      player.platform.Advance(1000);
      ++ticks;
      game.TimedWaitIsOver(game.Timer5, 3);
    }
    EXPECT_GE(ticks, 3) << change.change << ": not over before 3 s of real time";
    EXPECT_LE(ticks, 4) << change.change << ": over within its own length once the clock went back";
  }
}

TEST(TimedWait, ALaterStampRestartsTheWait) {
  Player player;
  Form1& game = player.game;
  game.StampStartTime();
  game.Timer8.SetEnabled(true);
  player.platform.Advance(1500);
  game.StampStartTime();
  EXPECT_FALSE(game.TimedWaitIsOver(game.Timer8, 1));
  player.platform.Advance(1000);
  EXPECT_TRUE(game.TimedWaitIsOver(game.Timer8, 1));
}

TEST(TimedWait, TheTitleTimerCanNeedTwoTicksAfterALateStartUpStamp) {
  // The first title timer runs from the window's creation, before start-up
  // stamps; when start-up lands in the next clock second, the first tick
  // finds the whole seconds one short and the step comes a tick later.
  Player player({.startMsOfDay = At(12, 0, 0, 900), .startUpMs = 200});
  player.Wait(850);  // past the first tick
  EXPECT_EQ(player.game.Image55(0).left, -43);
  player.Wait(1000);  // past the second
  EXPECT_EQ(player.game.Image55(0).left, 65);
}

}  // namespace
}  // namespace nagitama::testing
