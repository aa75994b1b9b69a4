#pragma once

#include "platform/core/vector3.h"
#include "platform/physics/world_shape.h"

namespace pellora {

// How far a sphere's surface is from another shape's: negative when they overlap. The normal
// is the direction that would push the sphere out, the shortest way.
struct SphereGap {
  float distance = 0.0f;
  Vector3 normal{0.0f, 1.0f, 0.0f};
};

// For a mesh, the triangle that comes nearest, the first of equals, among those that may come
// within `reach` of the centre: triangles whose plane or box lies farther are passed over, and
// when all are, the gap is infinite. So the answer is exact whenever it is within `reach`.
SphereGap GapToShape(Vector3 centre, float radius, const WorldShape& other, float reach);

// GapToShape(centre, radius, other, radius + gap).distance < gap, without looking further on a
// mesh once one triangle is close enough.
bool SphereWithin(Vector3 centre, float radius, const WorldShape& other, float gap);

}  // namespace pellora
