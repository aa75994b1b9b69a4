/*
 * Maps tween progress to eased progress, one formula per curve. With u = 1 - t, each Out curve is
 * its In curve mirrored, and the InOut curves join two half-size copies at t = 0.5, where both
 * give 0.5.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace pellora {
namespace {

constexpr float HalfPi = std::numbers::pi_v<float> * 0.5f;
// The usual overshoot of the Back curves, about 10 %.
constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershoot = Overshoot * 1.525f;

float Cube(float x) { return x * x * x; }

}  // namespace

// A NaN fails the first comparison and so returns 0 instead of spreading into the animated value.
float Evaluate(Ease ease, float t) {
  // Exact ends, so a finished tween lands on its target whatever rounding the curve does.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float u = 1.0f - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
      return std::sin(t * HalfPi);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - u * u;
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic:
      return Cube(t);
    case Ease::OutCubic:
      return 1.0f - Cube(u);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * Cube(t) : 1.0f - 4.0f * Cube(u);
    case Ease::InBack:
      // Negative at first: t = 0.5 gives about -0.088.
      return t * t * ((Overshoot + 1.0f) * t - Overshoot);
    case Ease::OutBack:
      return 1.0f - u * u * ((Overshoot + 1.0f) * u - Overshoot);
    case Ease::InOutBack: {
      // Rescales either half to 0..1. At t = 0.75, s is 0.5 and half about -0.1, so the result
      // overshoots to about 1.1.
      const float s = 2.0f * (t < 0.5f ? t : u);
      const float half = 0.5f * s * s * ((InOutOvershoot + 1.0f) * s - InOutOvershoot);
      return t < 0.5f ? half : 1.0f - half;
    }
  }
  return t;
}

}  // namespace pellora
