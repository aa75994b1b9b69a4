/*
 * Snapshots what a step reads of a body and of the world as raw bits, for PhysicsWorld to compare
 * between steps. Of is InPlace on a blank snapshot plus the world position, so a field added to
 * InPlace reaches both. Comparing bits makes 0.0 and -0.0 differ, while an unchanged NaN equals
 * itself.
 */
#include "platform/physics/body_rest.h"

#include <bit>

#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace pellora {
namespace {

void Bits(Vector3 v, std::uint32_t (&out)[3]) {
  out[0] = std::bit_cast<std::uint32_t>(v.x);
  out[1] = std::bit_cast<std::uint32_t>(v.y);
  out[2] = std::bit_cast<std::uint32_t>(v.z);
}

}  // namespace

BodyInputs BodyInputs::Of(const Rigidbody& body) {
  BodyInputs inputs = InPlace(body, {});
  Bits(body.transform().Position(), inputs.position);
  return inputs;
}

BodyInputs BodyInputs::InPlace(const Rigidbody& body, const BodyInputs& before) {
  // Starting from `before` carries the position over; the lines below overwrite every other field.
  BodyInputs inputs = before;
  Bits(body.velocity, inputs.velocity);
  inputs.mass = std::bit_cast<std::uint32_t>(body.mass);
  inputs.constraints = static_cast<std::uint32_t>(body.Constraints());
  inputs.useGravity = body.useGravity;
  inputs.isKinematic = body.isKinematic;
  return inputs;
}

WorldInputs WorldInputs::Of(Vector3 gravity, float friction, float contactOffset, float dt) {
  WorldInputs inputs;
  Bits(gravity, inputs.gravity);
  inputs.friction = std::bit_cast<std::uint32_t>(friction);
  inputs.contactOffset = std::bit_cast<std::uint32_t>(contactOffset);
  inputs.dt = std::bit_cast<std::uint32_t>(dt);
  return inputs;
}

}  // namespace pellora
