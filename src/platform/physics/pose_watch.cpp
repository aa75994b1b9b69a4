/*
 * Keeps watched objects and their ancestors in one list, parents first, so that a single forward
 * pass in Update carries a parent's change down its whole subtree; Watch fills the list and
 * InPlace checks its hierarchy.
 */
#include "platform/physics/pose_watch.h"

#include <cstring>

#include "platform/scene/game_object.h"

namespace pellora {

void PoseWatch::Clear() {
  nodes_.clear();
  index_.clear();
}

PoseWatch::Local PoseWatch::Read(const Transform& t) { return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()}; }

std::size_t PoseWatch::Watch(const GameObject& object) {
  if (const auto found = index_.find(&object); found != index_.end()) return found->second;
  // The recursion appends the parent before this node, the order Update needs; parents are kept as
  // indices because push_back may move the nodes.
  const std::size_t parent = object.Parent() != nullptr ? Watch(*object.Parent()) : kNone;
  const Transform& transform = object.transform();
  nodes_.push_back({&object, &transform, parent, Read(transform), transform.Writes(), false});
  index_.emplace(&object, nodes_.size() - 1);
  return nodes_.size() - 1;
}

bool PoseWatch::InPlace() const {
  for (const Node& node : nodes_) {
    const GameObject* object = node.object.Get();
    if (object == nullptr) return false;
    const GameObject* parent = node.parent != kNone ? nodes_[node.parent].object.Get() : nullptr;
    if (object->Parent() != parent) return false;
  }
  return true;
}

// By bits: a zero's sign or a NaN must count as a change too.
void PoseWatch::Update() {
  for (Node& node : nodes_) {
    node.changed = false;
    // An equal count skips the reads; a write that leaves the same bits updates the count but is
    // no change.
    if (const std::uint64_t writes = node.transform->Writes(); writes != node.writes) {
      node.writes = writes;
      const Local now = Read(*node.transform);
      node.changed = std::memcmp(&now, &node.local, sizeof(Local)) != 0;
      if (node.changed) node.local = now;
    }
    if (node.parent != kNone && nodes_[node.parent].changed) node.changed = true;
  }
}

}  // namespace pellora
