#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace pellora {

class Component;
class GameObject;

// The objects of one build in template order, as the references of one field see them: the
// field's k-th reference names the object at `base + targets[k]`, or none.
class BuildScope {
 public:
  static constexpr std::size_t kNoTarget = std::numeric_limits<std::size_t>::max();

  BuildScope(const std::vector<GameObject*>& objects, std::size_t base, const std::vector<std::size_t>& targets)
      : objects_(objects), base_(base), targets_(targets) {}

  GameObject* Target(std::size_t k) const {
    const std::size_t target = targets_[k];
    return target == kNoTarget ? nullptr : objects_[base_ + target];
  }

 private:
  const std::vector<GameObject*>& objects_;
  std::size_t base_;
  const std::vector<std::size_t>& targets_;
};

// A field's value as a template gives it, decoded once and set on every build.
class FieldValue {
 public:
  virtual ~FieldValue() = default;
  virtual void Apply(Component& component, const BuildScope& scope) const = 0;
};

// One field of one component of a template.
struct FieldSetter {
  // Shared by every template that includes the one it was read in.
  std::shared_ptr<const FieldValue> value;
  // What each reference in the value names, in the order ReferenceWalk visits them, counted
  // from `base`, the node of the root of the template file the field was written in.
  std::vector<std::size_t> targets;
  std::size_t base = 0;
};

}  // namespace pellora
