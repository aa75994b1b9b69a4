#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/quaternion.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"

namespace pellora {

class GameObject;
class Transform;

// Tells whose world pose may have changed since the last look, from the local position,
// rotation and scale of each object and its ancestors: transforms count their writes but keep
// no record of what changed, so a written one is compared with the last look. The objects and
// their parents must stay as they were watched until Clear; the world asks InPlace whenever the
// engine's active components change, which destroying or reparenting an object does, and
// watches anew when they moved.
class PoseWatch {
 public:
  void Clear();
  // The node of `object`; it and its ancestors are watched from now on.
  std::size_t Watch(const GameObject& object);
  // Compares every node with the last look; a change reaches the node's subtree.
  void Update();
  bool Changed(std::size_t node) const { return nodes_[node].changed; }
  // Every watched object is still there, under the parent it had when first watched.
  bool InPlace() const;

 private:
  struct Local {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  struct Node {
    Ref<const GameObject> object;
    const Transform* transform = nullptr;
    // Parents come before their children; kNone for a root.
    std::size_t parent = 0;
    Local local;
    // The transform's write count when `local` was read.
    std::uint64_t writes = 0;
    bool changed = false;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static Local Read(const Transform& t);

  std::vector<Node> nodes_;
  std::unordered_map<const GameObject*, std::size_t> index_;
};

}  // namespace pellora
