/*
 * Builds rotations from angles in degrees and reads the angles back. AngleTurn works out the
 * half-angle sine and cosine once, and About applies them to an axis; Euler multiplies three such
 * turns, and EulerAngles recovers them from where the rotated axes point.
 */
#include "platform/core/quaternion.h"

#include <cmath>

#include "platform/core/trig.h"

namespace pellora {
namespace {
constexpr float kDegToRad = 3.1415927f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.1415927f;

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Without this, -0.0001 would come out as about 359.9999 instead of 0.
  if (wrapped >= 359.9995f) wrapped = 0.0f;
  return wrapped;
}
}  // namespace

AngleTurn::AngleTurn(float degrees) : degrees_(degrees) {
  const float half = degrees * kDegToRad * 0.5f;
  sin_ = static_cast<float>(Sin(half));
  cos_ = static_cast<float>(Cos(half));
}

Quaternion AngleTurn::About(Vector3 axis) const {
  const Vector3 n = axis.Normalized();
  return {n.x * sin_, n.y * sin_, n.z * sin_, cos_};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) { return AngleTurn(degrees).About(axis); }

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // The rightmost turn acts first: z, then x, then y. EulerAngles depends on this order.
  return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
  const Vector3 forward = *this * Vector3{0, 0, 1};
  const Vector3 up = *this * Vector3{0, 1, 0};
  const Vector3 right = *this * Vector3{1, 0, 0};
  // atan2, not asin: asin loses the pitch near straight up or down.
  const float horizontal = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  const float ex = std::atan2(-forward.y, horizontal);
  float ey = 0.0f;
  float ez = 0.0f;
  // Only where forward is within float noise of vertical do yaw and roll merge into one angle.
  if (horizontal > 3e-4f) {
    ey = std::atan2(forward.x, forward.z);
    ez = std::atan2(right.y, up.y);
  } else {
    // Roll stays 0 and yaw takes the combined turn: Euler(90, 30, 10) reads back as about (90, 20,
    // 0).
    ey = std::atan2(-right.z, right.x);
  }
  return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

bool Quaternion::operator==(Quaternion o) const {
  const float dot = x * o.x + y * o.y + z * o.z + w * o.w;
  // The sign is ignored because q and -q are the same rotation. Both sides must have unit length.
  return std::fabs(dot) > 1.0f - 1e-6f;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
  return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace pellora
