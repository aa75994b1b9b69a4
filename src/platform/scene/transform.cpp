/*
 * Works out world values by climbing the parent chain on each request, and converts world values
 * to local ones for the setters. The setters write through SetLocalPosition and SetLocalRotation,
 * so the write count covers them too. Tree links are read from the owning objects, which leaves no
 * second copy to keep in step.
 */
#include "platform/scene/transform.h"

#include "platform/scene/game_object.h"

namespace pellora {

Vector3 Transform::Position() const {
  const GameObject* parent = owner_.Parent();
  return parent ? parent->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const GameObject* parent = owner_.Parent();
  SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  const GameObject* parent = owner_.Parent();
  return parent ? parent->transform().Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  const GameObject* parent = owner_.Parent();
  // World rotation is the parent's times the local one, so the parent's inverse must stand on the
  // left.
  SetLocalRotation(parent ? parent->transform().Rotation().Inverse() * world : world);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then offset: local x = 1 with scale 2, no rotation and position 3 gives
  // 5 in the parent's space.
  const Vector3 inParent = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
  const GameObject* parent = owner_.Parent();
  return parent ? parent->transform().TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const GameObject* parent = owner_.Parent();
  // Undoes TransformPoint from the outermost ancestor inwards: 5 - 3 = 2, then 2 / 2 = 1. Each
  // scale axis must be non-zero for a finite result.
  const Vector3 inParent = parent ? parent->transform().InverseTransformPoint(world) : world;
  const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
  return {unrotated.x / localScale_.x, unrotated.y / localScale_.y, unrotated.z / localScale_.z};
}

Transform* Transform::Parent() const {
  GameObject* parent = owner_.Parent();
  return parent ? &parent->transform() : nullptr;
}

std::size_t Transform::ChildCount() const { return owner_.Children().size(); }

// An index of ChildCount() or more throws std::out_of_range.
Transform& Transform::GetChild(std::size_t index) const { return owner_.Children().at(index)->transform(); }

}  // namespace pellora
