/*
 * Vector3 arithmetic, interpolation, angles and normalizing are checked on small hand-worked
 * values. Its equality is tolerant, so tests that need exact results compare components or floats
 * instead.
 */
#include "platform/core/vector3.h"

#include <gtest/gtest.h>

namespace pellora {
namespace {

TEST(Vector3, SumDifferenceAndScalarProduct) {
  const Vector3 a{1, 2, 3};
  const Vector3 b{0.5f, -4, 10};
  EXPECT_EQ(a + b, Vector3(1.5f, -2, 13));
  EXPECT_EQ(a - b, Vector3(0.5f, 6, -7));
  EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
  EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
  EXPECT_EQ(-a, Vector3(-1, -2, -3));
  // The differences are 3 and 4, so the distance is 5.
  EXPECT_FLOAT_EQ(Vector3::Distance({2, 0, 3}, {5, 0, 7}), 5.0f);
}

TEST(Vector3, LerpClampsTToTheSegment) {
  const Vector3 a{2, 0, 2.5f};
  const Vector3 b{2, 0, 3.5f};
  const struct {
    float t;
    Vector3 expected;
  } cases[] = {
      {-1.0f, a}, {0.0f, a}, {0.25f, {2, 0, 2.75f}}, {1.0f, b}, {7.0f, b},
  };
  for (const auto& c : cases) {
    const Vector3 got = Vector3::Lerp(a, b, c.t);
    // Components are compared exactly, which the tolerant vector equality would not do. At t =
    // 0.25, z is 2.5 + 0.25 * 1 = 2.75.
    EXPECT_EQ(got.x, c.expected.x) << "t=" << c.t;
    EXPECT_EQ(got.z, c.expected.z) << "t=" << c.t;
  }
}

TEST(Vector3, EqualWhenTheSquaredDistanceIsBelowOneTenBillionth) {
  // 1e-5 squared rounds just below 1e-10; the next float up squares to just above.
  const float below = 1e-5f;
  const float above = 1.00000007e-05f;
  // These guard the two constants: if either fell on the other side of the limit, the cases below
  // would no longer test the boundary.
  ASSERT_LT(below * below, 1e-10);
  ASSERT_GT(above * above, 1e-10);
  const struct {
    Vector3 a;
    Vector3 b;
    bool equal;
  } cases[] = {
      {{}, {below, 0, 0}, true},   {{}, {0, 0, -below}, true},   {{}, {above, 0, 0}, false},
      {{0, -above, 0}, {}, false}, {{2, 0, 3}, {2, 0, 3}, true}, {{2, 0, 3}, {2, 0, 3.0001f}, false},
  };
  // In the last case z differs by about 1e-4, whose square of 1e-8 is well above the limit.
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.a << " vs " << c.b;
}

TEST(Vector3, AngleInDegrees) {
  const Vector3 up{0, 1, 0};
  const Vector3 down{0, -1, 0};
  const Vector3 left{-1, 0, 0};
  const Vector3 right{1, 0, 0};
  const struct {
    Vector3 a;
    Vector3 b;
    float degrees;
  } cases[] = {
      {{100, 10, 0}, right, 5.7105932f},
      {{100, 10, 0}, up, 84.289406f},
      {{-30, -200, 0}, down, 8.5307608f},
      {{100, 100, 0}, up, 45.0f},
      {{100, 100, 0}, right, 45.0f},
      {{100, 100, 0}, left, 135.0f},
      {up, down, 180.0f},
      {up, up, 0.0f},
      {{0, 0, 5}, {3, 0, 0}, 90.0f},
      // Either vector (nearly) zero: no angle.
      {{}, up, 0.0f},
      {up, {}, 0.0f},
      {{1e-16f, 0, 0}, up, 0.0f},
      {{1e-14f, 0, 0}, up, 90.0f},
  };
  for (const auto& c : cases) {
    // The first case is the arctangent of 10 / 100, about 5.71 degrees. The tiny vectors bracket
    // the length below which no angle is given: 1e-16 counts as zero and 1e-14 does not.
    EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-4f) << c.a << " to " << c.b;
  }
}

TEST(Vector3, ExactDiagonalIsWithinFortyFiveDegreesOfBothNeighbours) {
  // A swipe matches a direction when the angle is at most 45: the diagonal must match both.
  EXPECT_LE(Vector3::Angle({100, 100, 0}, {0, 1, 0}), 45.0f);
  // There is no tolerance here: a result even one float above 45 would leave the diagonal matching
  // only one of its neighbours.
  EXPECT_LE(Vector3::Angle({100, 100, 0}, {1, 0, 0}), 45.0f);
  EXPECT_LE(Vector3::Angle({-37, -37, 0}, {0, -1, 0}), 45.0f);
}

TEST(Vector3, NormalizedHasUnitLengthAndZeroStaysZero) {
  // The tolerant equality absorbs the rounding of 0.6 and 0.8, which have no exact float.
  EXPECT_EQ(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
  EXPECT_EQ(Vector3().Normalized(), Vector3());
}

}  // namespace
}  // namespace pellora
