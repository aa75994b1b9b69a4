/*
 * Builds a world sphere from the local centre and radius, and packs those fields bit for bit for
 * comparison.
 */
#include "platform/physics/sphere_collider.h"

#include <cmath>
#include <cstring>

#include "platform/scene/transform.h"

namespace pellora {

WorldShape SphereCollider::BuildWorldShape() const {
  WorldShape shape;
  shape.kind = WorldShape::Kind::Sphere;
  shape.a = transform().TransformPoint(center);
  // Both ends coincide, so GapToShape's segment test measures to this one point.
  shape.b = shape.a;
  shape.radius = std::fabs(radius) * WorldScale();
  shape.bounds = Bounds::Around(shape.a, shape.b, shape.radius);
  return shape;
}

ShapeInputs SphereCollider::Inputs() const {
  ShapeInputs inputs;
  const float values[] = {center.x, center.y, center.z, radius};
  std::memcpy(inputs.fields.data(), values, sizeof values);
  return inputs;
}

}  // namespace pellora
