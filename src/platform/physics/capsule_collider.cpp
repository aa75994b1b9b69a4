#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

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

WorldShape CapsuleCollider::BuildWorldShape(ShapePool& /*pool*/) const {
  const float scale = WorldScale();
  const float r = std::fabs(radius) * scale;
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

}  // namespace pellora
