#include "app/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FakePlatform.h"

namespace nagitama::testing {
namespace {

// A few timers on the fake clock, with a log of the ticks they give.
class Timers : public ::testing::Test {
 protected:
  void Run(std::int64_t ms) {
    const std::int64_t end = clock.Milliseconds() + ms;
    for (auto due = schedule.NextDue(); due && *due <= end; due = schedule.NextDue()) {
      clock.Advance(*due - clock.Milliseconds());
      schedule.FireOneDue(*due);
    }
    clock.Advance(end - clock.Milliseconds());
  }
  void Log(Timer& timer) {
    timer.Tick = [this, &timer] { ticks.push_back(timer.name + "@" + std::to_string(clock.Milliseconds())); };
  }

  FakePlatform clock;
  Timer a{"a", clock, 100, false};
  Timer b{"b", clock, 100, false};
  Timer c{"c", clock, 1000, true};
  TimerSchedule schedule{{&a, &b, &c}};
  std::vector<std::string> ticks;
};

TEST_F(Timers, FirstTickComesOneIntervalAfterSwitchingOn) {
  Log(a);
  Log(c);
  Run(50);
  a.SetEnabled(true);
  Run(1000);
  EXPECT_EQ(ticks, (std::vector<std::string>{"a@150", "a@250", "a@350", "a@450", "a@550", "a@650", "a@750", "a@850",
                                             "a@950", "c@1000", "a@1050"}));
}

TEST_F(Timers, NoTickComesAfterSwitchingOffNotEvenOneAlreadyDue) {
  a.SetEnabled(true);
  b.SetEnabled(true);
  Log(b);
  // a and b fall due together; a's tick switches b off before b's turn.
  a.Tick = [this] { b.SetEnabled(false); };
  Run(1000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_FALSE(b.Enabled());
}

TEST_F(Timers, SwitchingOnAgainStartsAFreshInterval) {
  Log(a);
  a.SetEnabled(true);
  Run(70);
  a.SetEnabled(false);
  Run(70);
  a.SetEnabled(true);
  Run(150);
  EXPECT_EQ(ticks, std::vector<std::string>{"a@240"});
}

TEST_F(Timers, ANewIntervalCountsFromTheChange) {
  Log(a);
  a.SetEnabled(true);
  Run(150);  // tick at 100
  a.SetInterval(200);
  Run(500);  // ticks at 350 and 550
  a.SetInterval(100);
  EXPECT_EQ(a.Interval(), 100);
  EXPECT_EQ(ticks, (std::vector<std::string>{"a@100", "a@350", "a@550"}));
}

TEST_F(Timers, ALateTickBringsNoBurstOfCatchUpTicks) {
  Log(a);
  a.SetEnabled(true);
  clock.Advance(450);  // a long handler elsewhere held the loop
  while (schedule.FireOneDue(clock.Milliseconds())) {
  }
  EXPECT_EQ(ticks, std::vector<std::string>{"a@450"});
  EXPECT_EQ(*a.NextDue(), 550);
}

}  // namespace
}  // namespace nagitama::testing
