#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace pellora {

class Scene;

// A named, tagged node of a scene. It owns its components and its children.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Scene* GetScene() const { return scene_; }
  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject& AddChild(std::unique_ptr<GameObject> child);
  // Moves this object under `parent` (nullptr: a root of its scene), keeping its world pose.
  void SetParent(GameObject* parent);
  // Puts this object at `index` among its parent's children (past the end: last), which is the
  // order they are searched and drawn in. A root stays where it is.
  void SetSiblingIndex(std::size_t index);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Shows or hides the object and its subtree; the components hear OnShown / OnHidden.
  void SetActive(bool active);
  // Destroyed at the end of the frame; hidden from searches from now on.
  bool MarkedForDestroy() const { return markedForDestroy_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Visits this object and its subtree, parents before children.
  template <typename Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
  }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;

  Component& Attach(std::unique_ptr<Component> component);
  void SetSceneRecursive(Scene* scene);
  // Wakes the components of an active subtree that have not been created yet.
  void CreatePending();
  void NotifyActivation(bool shown);
  void MarkForDestroyRecursive();
  // Hooks of an object that is going away: hidden if it was shown, then destroyed.
  void TearDown();
  void Invalidate() const;
  std::unique_ptr<GameObject> Release(GameObject& child);

  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_{*this};
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool markedForDestroy_ = false;
};

template <typename T>
T* GameObject::GetComponentInChildren() const {
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace pellora
