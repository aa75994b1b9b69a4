/*
 * The vector operations that need square roots, clamping or text output rather than plain
 * component sums.
 */
#include "platform/core/vector3.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/trig.h"

namespace pellora {

// A length of 0.00001 or less gives zero, which also keeps the division away from zero.
Vector3 Vector3::Normalized() const {
  const float length = Magnitude();
  return length > 1e-5f ? *this / length : Zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
  const float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (d < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where Acos would give NaN.
  const float cosine = std::clamp(Dot(a, b) / d, -1.0f, 1.0f);
  return static_cast<float>(Acos(cosine)) * 57.29578f;
}

std::string ToString(Vector3 v) {
  char text[96] = {};
  std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return text;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace pellora
