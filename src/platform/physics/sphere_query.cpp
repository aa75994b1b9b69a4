#include "platform/physics/sphere_query.h"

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

}  // namespace

SphereGap GapToShape(Vector3 centre, float radius, const WorldShape& other, float reach) {
  if (other.kind != WorldShape::Kind::Mesh) {
    return FromClosest(centre, ClosestPointOnSegment(centre, other.a, other.b), radius + other.radius,
                       {0.0f, 1.0f, 0.0f});
  }
  const Triangle* nearest = nullptr;
  Vector3 nearestPoint;
  float nearest2 = INFINITY;
  for (std::size_t i = 0; i < other.triangleCount; ++i) {
    const Triangle& t = other.triangles[i];
    if (std::fabs(Vector3::Dot(centre - t.a, t.normal)) > reach) continue;
    const Vector3 p = ClosestPointOnTriangle(centre, t);
    const float d2 = (centre - p).SqrMagnitude();
    if (d2 < nearest2) {
      nearest2 = d2;
      nearest = &t;
      nearestPoint = p;
    }
  }
  if (nearest == nullptr) return {INFINITY, {0.0f, 1.0f, 0.0f}};
  return FromClosest(centre, nearestPoint, radius, nearest->normal);
}

bool SphereWithin(Vector3 centre, float radius, const WorldShape& other, float gap) {
  if (other.kind != WorldShape::Kind::Mesh) return GapToShape(centre, radius, other, radius + gap).distance < gap;
  // The nearest triangle's gap is the smallest, so any triangle within `gap` answers for it.
  const float reach = radius + gap;
  for (std::size_t i = 0; i < other.triangleCount; ++i) {
    const Triangle& t = other.triangles[i];
    if (std::fabs(Vector3::Dot(centre - t.a, t.normal)) > reach) continue;
    if ((centre - ClosestPointOnTriangle(centre, t)).Magnitude() - radius < gap) return true;
  }
  return false;
}

}  // namespace pellora
