#pragma once

#include "platform/core/vector3.h"
#include "platform/physics/world_shape.h"

namespace pellora {

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
Vector3 ClosestPointOnTriangle(Vector3 p, const Triangle& t);
// Unnormalised; it points to the side the face shows.
Vector3 FaceNormal(const Triangle& t);

}  // namespace pellora
