#include "platform/display/sdl/PacedClock.h"

#include <gtest/gtest.h>

namespace desk16 {
namespace {

// A clock whose input commands take 1000 ms of its own time, paced to 250 real ms: the clock
// runs four times as fast through the wait, then with real time again.
TEST(PacedClockTest, AWaitRunsFasterAndEndsOnTheCommandsMoment) {
  PacedClock clock(250, 1000);
  EXPECT_EQ(clock.Now(5000), 5000u);
  clock.Pace(6000, 5000);
  clock.Pace(6000, 5100);  // asked again while under way: the same wait
  struct Case {
    uint32_t real;
    uint32_t now;
  };
  for (Case test : {Case{5000, 5000}, Case{5100, 5400}, Case{5250, 6000}, Case{5300, 6050}}) {
    EXPECT_EQ(clock.Now(test.real), test.now) << test.real;
  }
}

TEST(PacedClockTest, RealDelaysReachTheirMomentInAndAfterTheWait) {
  PacedClock clock(250, 1000);
  clock.Pace(1000, 0);
  struct Case {
    uint32_t moment;
    uint32_t delay;
  };
  // A timer due inside the wait comes at its share of it, rounded up; one after it, in real time.
  for (Case test : {Case{0, 0}, Case{400, 100}, Case{401, 101}, Case{1000, 250}, Case{1500, 750}}) {
    uint32_t delay = clock.RealDelay(test.moment, 0);
    EXPECT_EQ(delay, test.delay) << test.moment;
    EXPECT_GE(clock.Now(delay), test.moment) << test.moment;
  }
}

// A pace of 0 jumps to the moment at once; a pace longer than the command slows the clock down,
// and never sends it back.
TEST(PacedClockTest, NoPaceJumpsAndALongPaceSlowsTheClock) {
  PacedClock instant(0, 1000);
  instant.Pace(1000, 0);
  EXPECT_EQ(instant.Now(0), 1000u);
  EXPECT_EQ(instant.Now(10), 1010u);

  PacedClock slow(4000, 1000);
  slow.Pace(1000, 0);
  EXPECT_EQ(slow.Now(2000), 500u);
  EXPECT_EQ(slow.RealDelay(1000, 2000), 2000u);
  EXPECT_EQ(slow.Now(4000), 1000u);
  EXPECT_EQ(slow.Now(4010), 1010u);
}

// Moments compare across the wrap of the 32-bit clock.
TEST(PacedClockTest, AWaitAcrossTheWrapOfTheClock) {
  PacedClock clock(500, 1000);
  uint32_t start = 0xFFFFFF00u;
  clock.Pace(start + 1000, start);
  EXPECT_EQ(clock.Now(start + 250), start + 500);
  EXPECT_EQ(clock.RealDelay(start + 1000, start + 250), 250u);
  EXPECT_EQ(clock.Now(start + 600), start + 1100);
}

}  // namespace
}  // namespace desk16
