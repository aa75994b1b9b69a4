/*
 * Builds and combines transforms that act on column vectors, so in a product the right-hand matrix
 * applies first. The builders start from the default identity and write only the elements that
 * differ, which leaves the bottom row at 0, 0, 0, 1.
 */
#include "platform/render/matrix4.h"

#include <cmath>

namespace pellora {

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each column is where a unit axis lands after scaling and turning.
  const Vector3 axes[3] = {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                           rotation * Vector3{0, 0, scale.z}};
  Matrix4 out;
  for (int c = 0; c < 3; ++c) {
    out.At(0, c) = axes[c].x;
    out.At(1, c) = axes[c].y;
    out.At(2, c) = axes[c].z;
  }
  out.At(0, 3) = position.x;
  out.At(1, 3) = position.y;
  out.At(2, 3) = position.z;
  return out;
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float near, float far) {
  Matrix4 out;
  out.At(0, 0) = 1.0f / halfWidth;
  out.At(1, 1) = 1.0f / halfHeight;
  // Depth grows away from the eye and maps to -1 at near and 1 at far. With near 1 and far 11 the
  // scale is 0.2 and the offset -1.2. The two must differ.
  out.At(2, 2) = 2.0f / (far - near);
  out.At(2, 3) = -(far + near) / (far - near);
  return out;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
  const Quaternion inverse = rotation.Inverse();
  // Undoes the eye's placement in reverse: the move back to the origin comes first, then the
  // inverse turn.
  return TRS(Vector3{}, inverse, Vector3::One()) * TRS(-position, Quaternion::Identity(), Vector3::One());
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += At(r, k) * o.At(k, c);
      out.At(r, c) = sum;
    }
  }
  return out;
}

// Takes p with w = 1 and ignores the bottom row, so there is no perspective divide.
Vector3 Matrix4::TransformPoint(Vector3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

std::array<float, 9> Matrix4::NormalMatrix() const {
  const auto a = [this](int r, int c) { return At(r, c); };
  // Cofactors of the upper 3 x 3 are the inverse transpose times the determinant.
  const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
  const float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
  const float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
  const float c10 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
  const float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
  const float c12 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
  const float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
  const float c21 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
  const float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
  const float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
  // The limit applies to the volume scale: a uniform scale of 0.00005 has a determinant of about
  // 1.25e-13 and also gives zeros.
  if (std::fabs(det) < 1e-12f) return {};
  const float s = 1.0f / det;
  // Element (r, c) of the inverse transpose is cofactor (r, c) / det.
  return {c00 * s, c10 * s, c20 * s, c01 * s, c11 * s, c21 * s, c02 * s, c12 * s, c22 * s};
}

}  // namespace pellora
