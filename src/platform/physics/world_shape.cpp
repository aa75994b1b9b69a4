/*
 * Builds and moves axis-aligned boxes around segments and triangles, and compares two shapes bit
 * by bit. BoxRuns and BoxEach start a box as a single corner and grow it with Include, so no
 * special empty box is needed.
 */
#include "platform/physics/world_shape.h"

#include <algorithm>
#include <cstring>

namespace pellora {

Bounds Bounds::Around(Vector3 a, Vector3 b, float radius) {
  const Vector3 r{radius, radius, radius};
  const Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  const Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  return {lo - r, hi + r};
}

void Bounds::Include(Vector3 p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void Bounds::Shift(Vector3 by) {
  min += by;
  max += by;
}

void BoxRuns(const Triangle* triangles, std::size_t count, std::vector<Bounds>& runs) {
  runs.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const Triangle& t = triangles[i];
    // For 20 triangles, boxes start at 0, 8 and 16, the last covering four. Index 0 starts one, so
    // back() never meets an empty vector.
    if (i % kTrianglesPerRun == 0) runs.push_back(Bounds::Around(t.a, t.a, 0.0f));
    runs.back().Include(t.a);
    runs.back().Include(t.b);
    runs.back().Include(t.c);
  }
}

void BoxEach(const Triangle* triangles, std::size_t count, std::vector<Bounds>& boxes) {
  boxes.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const Triangle& t = triangles[i];
    boxes.push_back(Bounds::Around(t.a, t.a, 0.0f));
    boxes.back().Include(t.b);
    boxes.back().Include(t.c);
  }
}

void WorldShape::Shift(Vector3 by) {
  a += by;
  b += by;
  bounds.Shift(by);
}

bool Identical(const WorldShape& p, const WorldShape& q) {
  // Comparing bytes makes 0.0 and -0.0 differ, while a NaN matches the same NaN.
  const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  if (p.kind != q.kind || !same(p.a, q.a) || !same(p.b, q.b) || !same(p.radius, q.radius) ||
      !same(p.bounds.min, q.bounds.min) || !same(p.bounds.max, q.bounds.max) || p.triangleCount != q.triangleCount) {
    return false;
  }
  // The counts are equal by now, so one length fits both arrays; a zero count skips memcmp, which
  // must not be given null pointers.
  return p.triangleCount == 0 || std::memcmp(p.triangles, q.triangles, p.triangleCount * sizeof(Triangle)) == 0;
}

}  // namespace pellora
