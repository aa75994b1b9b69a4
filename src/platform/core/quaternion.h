#pragma once

#include <ostream>

#include "platform/core/vector3.h"

namespace pellora {

// Unit quaternion. Convention: +90 degrees about +Y turns +Z into +X, and +90 degrees
// about +X turns +Y into +Z (a left-handed frame, Y up).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Applied as Z first, then X, then Y, each about the world axis.
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  // a * b rotates by b first, then by a. Both here, as every world position and shape is made
  // through them.
  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // Euler angles in degrees, each in [0, 360), matching Euler().
  Vector3 EulerAngles() const;

  // Same rotation: q and -q are equal.
  bool operator==(Quaternion o) const;
};

// A turn by one angle about axes given later: its sine and cosine are worked out once, for a
// turn repeated step after step about changing axes. About(axis) is AngleAxis(degrees, axis)
// to the bit.
class AngleTurn {
 public:
  explicit AngleTurn(float degrees);
  float Degrees() const { return degrees_; }
  Quaternion About(Vector3 axis) const;

 private:
  float degrees_ = 0.0f;
  float sin_ = 0.0f;
  float cos_ = 1.0f;
};

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace pellora
