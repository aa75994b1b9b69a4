#pragma once

#include "platform/core/vector3.h"
#include "platform/physics/collider.h"

namespace pellora {

// A cylinder with hemispherical ends; `height` includes both ends.
class CapsuleCollider : public Collider {
 public:
  // In the object's local frame.
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  // The local axis of its length: 0 for X, 1 for Y, 2 for Z; any other value counts as Y.
  int direction = 1;

  WorldShape BuildWorldShape() const override;
  ShapeInputs Inputs() const override;
};

}  // namespace pellora
