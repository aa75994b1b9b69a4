/*
 * Reduces a capsule to the world segment between the centres of its two end spheres plus a radius,
 * and packs the fields that shape depends on.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/scene/transform.h"

namespace pellora {
namespace {

Vector3 LocalAxis(int direction) {
  switch (direction) {
    case 0:
      return {1.0f, 0.0f, 0.0f};
    case 2:
      return {0.0f, 0.0f, 1.0f};
    default:
      return {0.0f, 1.0f, 0.0f};
  }
}

}  // namespace

WorldShape CapsuleCollider::BuildWorldShape() const {
  const float scale = WorldScale();
  const float r = std::fabs(radius) * scale;
  // Half the segment's length: height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5. A height
  // under twice the radius clamps to 0, which leaves a sphere.
  const float half = std::max(0.0f, std::fabs(height) * scale * 0.5f - r);
  const Vector3 middle = transform().TransformPoint(center);
  const Vector3 axis = transform().Rotation() * LocalAxis(direction);

  WorldShape shape;
  shape.kind = WorldShape::Kind::Capsule;
  shape.a = middle - axis * half;
  shape.b = middle + axis * half;
  shape.radius = r;
  shape.bounds = Bounds::Around(shape.a, shape.b, r);
  return shape;
}

ShapeInputs CapsuleCollider::Inputs() const {
  ShapeInputs inputs;
  const float values[] = {center.x, center.y, center.z, radius, height};
  std::memcpy(inputs.fields.data(), values, sizeof values);
  // The raw int takes the sixth and last slot, after the five floats.
  std::memcpy(&inputs.fields[5], &direction, sizeof direction);
  return inputs;
}

}  // namespace pellora
