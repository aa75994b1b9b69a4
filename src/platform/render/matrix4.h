#pragma once

#include <array>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace pellora {

// A 4 x 4 transform, column-major as GL reads it: element (row, column) is m[column * 4 + row].
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Identity() { return {}; }
  // Scale first, then rotation, then translation.
  static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // Maps view space (x right, y up, z away from the eye) to clip space; the view spans
  // [-halfWidth, halfWidth] x [-halfHeight, halfHeight] and the depths [near, far].
  static Matrix4 Orthographic(float halfWidth, float halfHeight, float near, float far);
  // World to the view of an eye at `position` turned by `rotation`.
  static Matrix4 View(Vector3 position, Quaternion rotation);

  float At(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
  float& At(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }

  Matrix4 operator*(const Matrix4& o) const;
  Vector3 TransformPoint(Vector3 p) const;
  // The inverse transpose of the upper 3 x 3, which carries normals under non-uniform scale;
  // column-major. A singular matrix (a zero scale) gives the zero matrix.
  std::array<float, 9> NormalMatrix() const;
};

}  // namespace pellora
