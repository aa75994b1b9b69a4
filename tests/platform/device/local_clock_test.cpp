/*
 * Unix times are turned into local ticks of 100 nanoseconds by adding a zone offset and the ticks
 * between year one and 1970. The conversion is checked on fixed instants, and then serves to bound
 * the live clock.
 */
#include "platform/device/local_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace pellora {
namespace {

using std::chrono::hours;
using std::chrono::nanoseconds;
using std::chrono::seconds;
using std::chrono::system_clock;

TEST(LocalClockTest, TicksCountHundredNanosecondsFromTheStartOfYearOne) {
  struct Case {
    system_clock::time_point utc;
    seconds offset;
    std::int64_t ticks;
  };
  // The 946,684,800 seconds add 9,466,848,000,000,000 ticks to the 1970 value. The last case is
  // 15.5 ticks and drops the half.
  const std::vector<Case> cases = {
      {system_clock::time_point{}, seconds(0), 621'355'968'000'000'000},
      // 2000-01-01 00:00:00
      {system_clock::time_point{seconds(946'684'800)}, seconds(0), 630'822'816'000'000'000},
      // The same instant two hours east of Greenwich reads two hours later.
      {system_clock::time_point{seconds(946'684'800)}, hours(2), 630'822'888'000'000'000},
      {system_clock::time_point{nanoseconds(1'550)}, seconds(0), 621'355'968'000'000'015},
  };
  for (const Case& c : cases) EXPECT_EQ(TicksFromUnixTime(c.utc, c.offset), c.ticks);
}

TEST(LocalClockTest, NowIsTodayInSomeTimeZone) {
  const auto now = system_clock::now();
  const std::int64_t ticks = LocalTicksNow();
  // The machine's zone is unknown, so 14 hours either way covers it, and the extra minute below
  // allows for time passing between the two clock reads.
  EXPECT_GE(ticks, TicksFromUnixTime(now, -hours(14)));
  EXPECT_LE(ticks, TicksFromUnixTime(now + seconds(60), hours(14)));
}

}  // namespace
}  // namespace pellora
