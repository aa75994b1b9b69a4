#pragma once

#include "platform/core/vector3.h"
#include "platform/physics/collider.h"

namespace pellora {

class SphereCollider : public Collider {
 public:
  // In the object's local frame.
  Vector3 center;
  float radius = 0.5f;

  WorldShape BuildWorldShape() const override;
  ShapeInputs Inputs() const override;
};

}  // namespace pellora
