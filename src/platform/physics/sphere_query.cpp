#include "platform/physics/sphere_query.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/closest_point.h"

namespace pellora {
namespace {

// A centre lying on the other shape has no direction of its own; `fallback` supplies one.
SphereGap FromClosest(Vector3 centre, Vector3 closest, float radii, Vector3 fallback) {
  const Vector3 away = centre - closest;
  const float length = away.Magnitude();
  SphereGap gap;
  gap.distance = length - radii;
  gap.normal = length > 1e-6f ? away / length : fallback;
  return gap;
}

// More than the rounding of a closest point on any of the mesh's triangles and of its
// distance from `centre`, so that a triangle passed over could not have answered.
float Slack(Vector3 centre, float reach, const Bounds& mesh) {
  const auto largest = [](Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); };
  return 1e-5f * (1.0f + reach + largest(centre) + std::max(largest(mesh.min), largest(mesh.max)));
}

bool Beyond(const Bounds& box, Vector3 centre, float margin) {
  return box.min.x > centre.x + margin || box.max.x < centre.x - margin || box.min.y > centre.y + margin ||
         box.max.y < centre.y - margin || box.min.z > centre.z + margin || box.max.z < centre.z - margin;
}

Bounds BoxOf(const Triangle& t) {
  Bounds box = Bounds::Around(t.a, t.a, 0.0f);
  box.Include(t.b);
  box.Include(t.c);
  return box;
}

// Calls `visit` on the mesh's triangles, in their order, whose plane lies within `reach` of
// `centre`, passing over those whose box lies farther, until it answers true.
template <typename Visit>
void ForEachTriangleNear(const WorldShape& mesh, Vector3 centre, float reach, Visit&& visit) {
  const float margin = reach + Slack(centre, reach, mesh.bounds);
  const Bounds point{centre, centre};
  for (std::size_t first = 0; first < mesh.triangleCount; first += kTrianglesPerRun) {
    if (mesh.runs != nullptr && !mesh.runs[first / kTrianglesPerRun].Overlaps(point, margin)) continue;
    const std::size_t end = std::min(mesh.triangleCount, first + kTrianglesPerRun);
    for (std::size_t i = first; i < end; ++i) {
      const Triangle& t = mesh.triangles[i];
      if (Beyond(mesh.boxes != nullptr ? mesh.boxes[i] : BoxOf(t), centre, margin) ||
          std::fabs(Vector3::Dot(centre - t.a, t.normal)) > reach) {
        continue;
      }
      if (visit(t)) return;
    }
  }
}

}  // namespace

SphereGap GapToShape(Vector3 centre, float radius, const WorldShape& other, float reach) {
  if (other.kind != WorldShape::Kind::Mesh) {
    return FromClosest(centre, ClosestPointOnSegment(centre, other.a, other.b), radius + other.radius,
                       {0.0f, 1.0f, 0.0f});
  }
  const Triangle* nearest = nullptr;
  Vector3 nearestPoint;
  float nearest2 = INFINITY;
  ForEachTriangleNear(other, centre, reach, [&](const Triangle& t) {
    const Vector3 p = ClosestPointOnTriangle(centre, t);
    const float d2 = (centre - p).SqrMagnitude();
    if (d2 < nearest2) {
      nearest2 = d2;
      nearest = &t;
      nearestPoint = p;
    }
    return false;
  });
  if (nearest == nullptr) return {INFINITY, {0.0f, 1.0f, 0.0f}};
  return FromClosest(centre, nearestPoint, radius, nearest->normal);
}

bool SphereWithin(Vector3 centre, float radius, const WorldShape& other, float gap) {
  if (other.kind != WorldShape::Kind::Mesh) return GapToShape(centre, radius, other, radius + gap).distance < gap;
  // The nearest triangle's gap is the smallest, so any triangle within `gap` answers for it.
  bool within = false;
  ForEachTriangleNear(other, centre, radius + gap, [&](const Triangle& t) {
    within = (centre - ClosestPointOnTriangle(centre, t)).Magnitude() - radius < gap;
    return within;
  });
  return within;
}

}  // namespace pellora
