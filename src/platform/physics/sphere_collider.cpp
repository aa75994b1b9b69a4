#include "platform/physics/sphere_collider.h"

#include <cmath>

#include "platform/scene/transform.h"

namespace pellora {

WorldShape SphereCollider::BuildWorldShape(ShapePool& /*pool*/) const {
  WorldShape shape;
  shape.kind = WorldShape::Kind::Sphere;
  shape.a = transform().TransformPoint(center);
  shape.b = shape.a;
  shape.radius = std::fabs(radius) * WorldScale();
  shape.bounds = Bounds::Around(shape.a, shape.b, shape.radius);
  return shape;
}

}  // namespace pellora
