#include "platform/physics/rigidbody.h"

#include <algorithm>

namespace pellora {

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  velocity = Vector3::Scale(velocity, FreeAxes());
}

Vector3 Rigidbody::FreeAxes() const {
  const auto free = [this](RigidbodyConstraints axis) { return HasAny(constraints_, axis) ? 0.0f : 1.0f; };
  return {free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
          free(RigidbodyConstraints::FreezePositionZ)};
}

float Rigidbody::InverseMass() const {
  // A zero or negative mass from a template would divide by zero; treat it as very light.
  constexpr float kLightest = 1e-6f;
  return 1.0f / std::max(mass, kLightest);
}

}  // namespace pellora
