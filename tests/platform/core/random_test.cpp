/*
 * Random draws integers from a half-open range and floats from 0 up to but not including 1,
 * repeatably for a given seed. The statistical checks use fixed seeds, so a given generator passes
 * or fails them the same way on each run.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace pellora {
namespace {

TEST(Random, RangeIsHalfOpenAndReachesEveryValue) {
  Random random(42);
  const struct {
    int low;
    int high;
  } ranges[] = {{0, 2}, {1, 51}, {-3, 4}, {10, 11}};
  for (const auto& r : ranges) {
    std::map<int, int> seen;
    // With 200 draws per possible value, an even generator misses a given one with a chance of
    // about e to the -200.
    for (int i = 0; i < 200 * (r.high - r.low); ++i) ++seen[random.Range(r.low, r.high)];
    EXPECT_EQ(seen.begin()->first, r.low) << r.low << ".." << r.high;
    EXPECT_EQ(seen.rbegin()->first, r.high - 1) << r.low << ".." << r.high;
    EXPECT_EQ(static_cast<int>(seen.size()), r.high - r.low) << r.low << ".." << r.high;
  }
}

TEST(Random, RangeIsRoughlyUniform) {
  Random random(3);
  std::vector<int> counts(6, 0);
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 6))];
  // Each count should be near 10000 with a standard deviation of about 91, so 500 leaves more than
  // five deviations.
  for (const int count : counts) EXPECT_NEAR(count, draws / 6, 500);
}

TEST(Random, EmptyRangeGivesItsLowEnd) {
  Random random;
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, TheWidestRangeStaysInside) {
  Random random(9);
  for (int i = 0; i < 1000; ++i) {
    // The width is 2^32 - 1, which does not fit in an int, so subtracting the ends as ints would
    // overflow.
    const int drawn = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(drawn, INT_MAX);
  }
}

TEST(Random, SameSeedSameSequence) {
  Random a(1234);
  Random b(99);
  b.Seed(1234);
  Random other(1235);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const int drawn = a.Range(0, 1000);
    EXPECT_EQ(drawn, b.Range(0, 1000));
    // A differing draw adds 1. Unrelated draws from 1000 values agree about once in a thousand, so
    // nearly all 100 should differ.
    differences += drawn != other.Range(0, 1000);
  }
  EXPECT_GT(differences, 90);
}

TEST(Random, ValueIsInTheUnitInterval) {
  Random random(5);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 10000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace pellora
