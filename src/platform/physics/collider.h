#pragma once

#include <array>
#include <cstdint>

#include "platform/physics/world_shape.h"
#include "platform/scene/component.h"

namespace pellora {

class Rigidbody;
struct Mesh;

// What a collider's world shape is made from besides the transforms, so that a world can keep
// a shape while none of it changes. Compared by bits: a zero's sign or a NaN must count too.
struct ShapeInputs {
  std::array<std::uint32_t, 6> fields{};
  const Mesh* mesh = nullptr;

  bool operator==(const ShapeInputs& o) const { return fields == o.fields && mesh == o.mesh; }
};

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

  // The shape in world space now. A mesh's triangles are the collider's own and last until
  // its next build.
  virtual WorldShape BuildWorldShape() const = 0;
  virtual ShapeInputs Inputs() const = 0;

 protected:
  float WorldScale() const;
};

}  // namespace pellora
