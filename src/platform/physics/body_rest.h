#pragma once

#include <cstdint>

#include "platform/core/vector3.h"

namespace pellora {

class Rigidbody;

// What a body's step reads of the body itself, by bits: two equal ones step alike.
struct BodyInputs {
  std::uint32_t velocity[3] = {0, 0, 0};
  std::uint32_t position[3] = {0, 0, 0};
  std::uint32_t mass = 0;
  std::uint32_t constraints = 0;
  bool useGravity = false;
  bool isKinematic = false;

  static BodyInputs Of(const Rigidbody& body);
  // Of a body whose pose nobody changed since `before` was read: its world position, the costly
  // part to read, is the one read then.
  static BodyInputs InPlace(const Rigidbody& body, const BodyInputs& before);
  bool operator==(const BodyInputs&) const = default;
};

// What every body's step reads of the world.
struct WorldInputs {
  std::uint32_t gravity[3] = {0, 0, 0};
  std::uint32_t friction = 0;
  std::uint32_t contactOffset = 0;
  std::uint32_t dt = 0;

  static WorldInputs Of(Vector3 gravity, float friction, float contactOffset, float dt);
  bool operator==(const WorldInputs&) const = default;
};

// A dynamic body whose whole step left it exactly as it was, among neighbours that did not
// change, will do the same in every step after as long as nothing around it changes: the
// world lets it sleep and skips it, which is the same to the bit as stepping it.
struct BodyRest {
  // The body's Moves() at the start of the current step; nothing in a step changes it.
  bool moves = false;
  bool asleep = false;
  // Written by this world during the current step.
  bool shifted = false;
  // At the start of the current step, or when it fell asleep.
  BodyInputs inputs;
};

}  // namespace pellora
