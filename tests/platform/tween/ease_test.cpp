/*
 * Evaluates the easing curves at chosen times and checks three things: exact end values with time
 * clamped to 0..1, sampled values that pin down each shape, and the overshoot of the back curves.
 * The trace in the loops prints the number of the curve that failed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/ease.h"

namespace pellora::testing {
namespace {

// Kept by hand: a curve added to Ease is not covered by the end-point test until it is listed
// here.
constexpr Ease AllEases[] = {Ease::Linear,  Ease::InSine,    Ease::OutSine,  Ease::InOutSine, Ease::InQuad,
                             Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,
                             Ease::InBack,  Ease::OutBack,   Ease::InOutBack};

TEST(TweenEase, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
  for (const Ease ease : AllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Compared without tolerance, since a tween has to land exactly on its end value.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

TEST(TweenEase, CurvesHaveTheirShape) {
  // The samples follow from the formulas. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75; InOutCubic at
  // 0.75 is 1 - 4 * 0.25^3 = 0.9375; InSine at 0.5 is 1 - cos(45 degrees) = 0.29289. OutBack
  // mirrors InBack: -0.0877 becomes 1.0877.
  const struct {
    Ease ease;
    float at;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutSine, 0.25f, 0.14645f},
      {Ease::InBack, 0.5f, -0.08770f},  {Ease::OutBack, 0.5f, 1.08770f},    {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-4f);
  }
}

TEST(TweenEase, BackCurvesOvershootOnlyOnTheirSide) {
  // Starting from the normal range, the two extremes move only if a curve really leaves it.
  float lowest = 0.0f;
  float highest = 1.0f;
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    lowest = std::min(lowest, Evaluate(Ease::InBack, t));
    highest = std::max(highest, Evaluate(Ease::OutBack, t));
    // Each curve may leave the range at one end alone: OutBack above 1, InBack below 0.
    EXPECT_GE(Evaluate(Ease::OutBack, t), 0.0f);
    EXPECT_LE(Evaluate(Ease::InBack, t), 1.0f);
  }
  EXPECT_LT(lowest, -0.09f);
  EXPECT_GT(highest, 1.09f);
}

}  // namespace
}  // namespace pellora::testing
