/*
 * Turns a direction from the ball's centre into texture coordinates, from its angle about the Y
 * axis and its angle from a pole.
 */
#include "progress/skin_layout.h"

#include <algorithm>
#include <cmath>

namespace pellora {
namespace {

constexpr double Pi = 3.14159265358979323846;

}  // namespace

SkinUv SkinTextureUv(SkinLayout layout, double x, double y, double z, bool lowerHalf) {
  const double length = std::sqrt(x * x + y * y + z * z);
  // A zero vector counts as straight up.
  const double up = length > 0.0 ? y / length : 1.0;
  const double phi = std::atan2(z, x);
  if (layout == SkinLayout::Common) {
    // atan2 is negative for half the circle; adding a turn keeps u within 0 to 1: -Pi/2 gives
    // 0.75.
    const double u = phi < 0.0 ? phi / (2.0 * Pi) + 1.0 : phi / (2.0 * Pi);
    return {u, 1.0 - std::acos(std::clamp(up, -1.0, 1.0)) / Pi};
  }
  const double fromPole = std::acos(std::clamp(lowerHalf ? -up : up, -1.0, 1.0));
  const double r = SkinDiscRadius * fromPole / (Pi / 2.0);
  const double centre = lowerHalf ? 0.75 : 0.25;
  return {centre + r * std::cos(phi), 0.5 + r * std::sin(phi)};
}

}  // namespace pellora
