#pragma once

#include <cstdint>

#include "platform/core/vector3.h"
#include "platform/scene/component.h"

namespace pellora {

// Bit flags; position axes are world axes.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (set & flags) != RigidbodyConstraints::None;
}

// A body the physics world moves: gravity and collision pushes, on the position axes that are
// not frozen. Rotation is never simulated; the rotation flags are kept for the templates and
// the game, which read and write them.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  // Moved only by whoever sets its transform; it still reports contacts.
  bool isKinematic = false;
  Vector3 velocity;

  RigidbodyConstraints Constraints() const { return constraints_; }
  // Newly frozen axes lose their speed at once.
  void SetConstraints(RigidbodyConstraints constraints);

  // 1 on the axes the world may move, 0 on frozen ones.
  Vector3 FreeAxes() const;
  // Not kinematic and free along at least one axis.
  bool Moves() const {
    return !isKinematic &&
           (constraints_ & RigidbodyConstraints::FreezePosition) != RigidbodyConstraints::FreezePosition;
  }
  float InverseMass() const;

 private:
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace pellora
