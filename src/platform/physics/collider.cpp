/*
 * Walks from the collider's object up through its parents to find the body that moves it and the
 * scale of its lengths.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace pellora {

Rigidbody* Collider::AttachedRigidbody() const {
  for (const GameObject* object = &gameObject(); object != nullptr; object = object->Parent()) {
    if (Rigidbody* body = object->GetComponent<Rigidbody>()) return body;
  }
  return nullptr;
}

float Collider::WorldScale() const {
  Vector3 scale = Vector3::One();
  for (const GameObject* object = &gameObject(); object != nullptr; object = object->Parent()) {
    // Axes multiply separately, ignoring rotations in between: (2,1,1) under (1,-3,1) gives
    // (2,-3,1), so the result is 3.
    scale = Vector3::Scale(scale, object->transform().LocalScale());
  }
  return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace pellora
