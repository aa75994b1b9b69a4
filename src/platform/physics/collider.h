#pragma once

#include "platform/physics/shape_pool.h"
#include "platform/physics/world_shape.h"
#include "platform/scene/component.h"

namespace pellora {

class Rigidbody;

// A shape of its object for the physics world: solid, or a trigger volume that reports what
// enters it. World space follows the transform's position, rotation and scale; radii and
// lengths take the largest axis of the accumulated scale, so only uniform scale is exact
// (mesh vertices follow any scale).
class Collider : public Component {
 public:
  bool isTrigger = false;

  // The body that moves this collider: on its own object or the nearest ancestor; null for a
  // static collider.
  Rigidbody* AttachedRigidbody() const;

  // The shape in world space now; a mesh appends its triangles to the pool.
  virtual WorldShape BuildWorldShape(ShapePool& pool) const = 0;

 protected:
  float WorldScale() const;
};

}  // namespace pellora
