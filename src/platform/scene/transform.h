#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/quaternion.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"

namespace pellora {

class GameObject;

// Position, rotation and scale of a scene object, relative to its parent. World values are
// derived on request: boards are small and change rarely, so nothing is cached.
class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++writes_;
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    ++writes_;
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++writes_;
  }
  // Counts the writes of the local values, so that a watcher that saw the same count knows
  // they are as it saw them without comparing them; a write may leave them as they were.
  std::uint64_t Writes() const { return writes_; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);

  // Local point to world, with this transform's scale, rotation and position applied.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* Parent() const;
  std::size_t ChildCount() const;
  Transform& GetChild(std::size_t index) const;

 private:
  GameObject& owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  std::uint64_t writes_ = 0;
};

}  // namespace pellora
