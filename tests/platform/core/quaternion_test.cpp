/*
 * Quaternions are checked mostly by what they do to vectors: quarter turns fix the handedness, and
 * products, inverses and Euler angles are then tested against that convention. Comparisons go
 * through the tolerant equality of vectors and quaternions, since the sines and cosines are
 * rounded. The last two tests go back from a rotation to angles and check the range and the round
 * trip.
 */
#include "platform/core/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pellora {
namespace {

const Vector3 kX{1, 0, 0};
const Vector3 kY{0, 1, 0};
const Vector3 kZ{0, 0, 1};

TEST(Quaternion, QuarterTurnsFollowTheFrameConvention) {
  const struct {
    float degrees;
    Vector3 axis;
    Vector3 from;
    Vector3 to;
  } cases[] = {
      {90, kY, kZ, kX}, {90, kY, kX, -kZ},  {-90, kY, kX, kZ},       {90, kX, kY, kZ}, {90, kX, kZ, -kY},
      {90, kZ, kX, kY}, {180, kY, kZ, -kZ}, {90, kY * 3.0f, kZ, kX},  // the axis need not be of unit length
      {0, kY, kZ, kZ},  {360, kX, kY, kY},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Quaternion::AngleAxis(c.degrees, c.axis) * c.from, c.to) << c.degrees << " about " << c.axis;
  }
}

TEST(Quaternion, RotationKeepsLength) {
  const Quaternion q = Quaternion::Euler(37, -112, 15);
  // The vector is 13 long, from 9 + 16 + 144 = 169, and turning it must not change that.
  EXPECT_FLOAT_EQ((q * Vector3(3, -4, 12)).Magnitude(), 13.0f);
}

TEST(Quaternion, ProductAppliesTheRightFactorFirst) {
  const Quaternion aboutY = Quaternion::AngleAxis(90, kY);
  const Quaternion aboutX = Quaternion::AngleAxis(90, kX);
  // X first: +Y -> +Z, then Y: +Z -> +X.
  EXPECT_EQ((aboutY * aboutX) * kY, kX);
  // Y first: +Y stays, then X: +Y -> +Z.
  EXPECT_EQ((aboutX * aboutY) * kY, kZ);
  const Vector3 v{0.3f, -2, 5};
  // Rotating by the product equals rotating by its factors one at a time, the right one first.
  EXPECT_EQ((aboutY * aboutX) * v, aboutY * (aboutX * v));
}

TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(20, 200, -75);
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(q.Inverse() * (q * v), v);
  EXPECT_EQ(q * q.Inverse(), Quaternion::Identity());
}

TEST(Quaternion, EulerAppliesZThenXThenYAboutTheWorldAxes) {
  const struct {
    Vector3 euler;
    Vector3 from;
    Vector3 to;
  } cases[] = {
      // Z: +X -> +Y; X: +Y -> +Z; Y: +Z -> +X.
      {{90, 90, 90}, kX, kX},
      // Z: +Y -> -X; X leaves -X; Y: -X -> +Z.
      {{90, 90, 90}, kY, kZ},
      {{90, 0, 0}, kZ, -kY},
      {{0, 90, 0}, kZ, kX},
      {{0, 0, 90}, kX, kY},
      {{90, 90, 0}, kY, kX},
  };
  for (const auto& c : cases) EXPECT_EQ(Quaternion::Euler(c.euler) * c.from, c.to) << "Euler" << c.euler;
  // The factors read right to left: 70 about Z, then -50 about X, then 30 about Y, while Euler
  // takes its arguments in the order X, Y, Z.
  const Quaternion composed =
      Quaternion::AngleAxis(30, kY) * Quaternion::AngleAxis(-50, kX) * Quaternion::AngleAxis(70, kZ);
  EXPECT_EQ(Quaternion::Euler(-50, 30, 70), composed);
}

TEST(Quaternion, EqualityIgnoresTheSignOfTheQuaternion) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
  // The half angle of a full turn is 180 degrees, so w comes out near -1 and this holds only
  // because the sign is ignored.
  EXPECT_EQ(Quaternion::AngleAxis(360, kY), Quaternion::Identity());
  EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, EulerAnglesGivesBackTheAnglesInTheirPrincipalRange) {
  const struct {
    Vector3 in;
    Vector3 out;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},         {{30, 45, 60}, {30, 45, 60}}, {{-30, -45, -60}, {330, 315, 300}},
      {{0, 90, 0}, {0, 90, 0}},       {{0, 0, 180}, {0, 0, 180}},   {{89, 10, 20}, {89, 10, 20}},
      {{0, 720 + 15, 0}, {0, 15, 0}},
  };
  // Angles come back from 0 up to 360, so -30 returns as 330 and 735 as 15.
  for (const auto& c : cases) {
    const Vector3 got = Quaternion::Euler(c.in).EulerAngles();
    EXPECT_NEAR(got.x, c.out.x, 2e-3f) << "Euler" << c.in << " gave " << got;
    EXPECT_NEAR(got.y, c.out.y, 2e-3f) << "Euler" << c.in << " gave " << got;
    EXPECT_NEAR(got.z, c.out.z, 2e-3f) << "Euler" << c.in << " gave " << got;
  }
}

TEST(Quaternion, EulerAnglesRoundTripsEveryRotation) {
  // Pitches near straight up or down, where yaw and roll are hard to tell apart, included.
  const float pitches[] = {0, 45, 89.2f, 89.5f, 89.9f, 89.99f, 90, 90.5f, 135, 180, 269.5f, 270, -89.5f, -90};
  const float turns[] = {0, 20, 133, 270};
  for (const float x : pitches) {
    for (const float y : turns) {
      for (const float z : turns) {
        // The offsets make yaw run from 10 to 280 and roll from 30 to 300, so neither is zero in
        // any case.
        const Quaternion q = Quaternion::Euler(x, y + 10, z + 30);
        const Vector3 angles = q.EulerAngles();
        // The rotations are compared, not the angles, because several triples name one rotation:
        // Euler(135, y, z) equals Euler(45, y + 180, z + 180), and at a pitch of 90 yaw and roll
        // turn about the same axis.
        EXPECT_EQ(Quaternion::Euler(angles), q)
            << "Euler(" << x << ", " << y + 10 << ", " << z + 30 << ") gave " << angles;
        for (const float a : {angles.x, angles.y, angles.z}) {
          EXPECT_GE(a, 0.0f);
          // The bound is strict, so an angle a hair below zero must not be rounded up to 360.
          EXPECT_LT(a, 360.0f);
        }
      }
    }
  }
}

}  // namespace
}  // namespace pellora
