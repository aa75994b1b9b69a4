#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pellora {

// Signed distances to simple shapes in a picture's unit square, x right and y down: negative
// inside. Pictures the game or the baker draws in code are made of them.

inline float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// An arc of the circle (cx, cy, r) between two angles in radians, measured with y down.
inline float Arc(float x, float y, float cx, float cy, float r, float from, float to, float width) {
  float angle = std::atan2(y - cy, x - cx);
  if (angle < from) angle += 2.0f * std::numbers::pi_v<float>;
  if (angle >= from && angle <= to) return std::abs(std::hypot(x - cx, y - cy) - r) - width;
  const float ends = std::min(std::hypot(x - cx - r * std::cos(from), y - cy - r * std::sin(from)),
                              std::hypot(x - cx - r * std::cos(to), y - cy - r * std::sin(to)));
  return ends - width;
}

}  // namespace pellora
