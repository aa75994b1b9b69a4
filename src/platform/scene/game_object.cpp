/*
 * Keeps a tree of owned objects and tells their components when they are created, shown, hidden
 * and destroyed. Attach, AddChild and SetActive change the tree or the flag first, then call
 * Invalidate, and run hooks last, so a hook sees the new state. CreatePending wakes components
 * that have not been created yet, NotifyActivation carries a change of visibility down a subtree,
 * and TearDown sends the closing hooks. A tree without a scene can be built up silently: its
 * components wake when it joins one.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace pellora {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The flags are read up to the root on each call, so the answer holds even in the middle of a
// hook. An object whose own flag is true under a parent whose flag is false counts as inactive.
bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->activeSelf_) return false;
  }
  return true;
}

void GameObject::Invalidate() const {
  if (scene_ != nullptr) scene_->GetEngine().InvalidateActiveComponents();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  Invalidate();
  if (scene_ != nullptr && ActiveInHierarchy()) {
    // Set before the hook runs, so that a wake-up started from inside OnCreated does not create
    // this component a second time.
    attached.created_ = true;
    attached.OnCreated();
    // The created hook may have hidden the object.
    if (ActiveInHierarchy()) attached.OnShown();
  }
  return attached;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject& added = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The whole subtree learns its scene before any component wakes, so the first hook already finds
  // it on every descendant.
  added.SetSceneRecursive(scene_);
  Invalidate();
  if (scene_ != nullptr) added.CreatePending();
  return added;
}

// Takes a direct child out of the list and passes its ownership to the caller; anything else gives
// nullptr. The child keeps its old scene_, which the caller has to put right.
std::unique_ptr<GameObject> GameObject::Release(GameObject& child) {
  const auto found = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (found == children_.end()) return nullptr;
  std::unique_ptr<GameObject> released = std::move(*found);
  children_.erase(found);
  released->parent_ = nullptr;
  return released;
}

void GameObject::SetSiblingIndex(std::size_t index) {
  if (parent_ == nullptr) return;
  std::vector<std::unique_ptr<GameObject>>& siblings = parent_->children_;
  const auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*found);
  siblings.erase(found);
  // The limit is taken after the erase: of three siblings two are left, so index 5 becomes 2 and
  // the object goes last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
  Invalidate();
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  // A child of a detached tree cannot become a root: no scene would own it.
  if (parent == nullptr && scene_ == nullptr) return;
  // The world pose depends on the parent chain, so it is read before the move and written back
  // after it. An object at x = 5 put under an unrotated, unscaled parent at x = 3 ends with local
  // x = 2. The local scale is left as it was.
  const Vector3 position = transform_.Position();
  const Quaternion rotation = transform_.Rotation();
  const bool wasActive = ActiveInHierarchy();

  std::unique_ptr<GameObject> self = parent_ ? parent_->Release(*this) : scene_ ? scene_->DetachRoot(*this) : nullptr;
  if (!self) return;  // a detached root is owned by its builder, not by us
  if (parent != nullptr) {
    self->parent_ = parent;
    parent->children_.push_back(std::move(self));
    SetSceneRecursive(parent->scene_);
  } else if (scene_ != nullptr) {
    scene_->AddRoot(std::move(self));
  }
  transform_.SetPosition(position);
  transform_.SetRotation(rotation);
  Invalidate();

  // A move between a visible and a hidden parent changes the effective state though activeSelf_
  // stays the same, hence the comparison over the whole chain.
  const bool isActive = ActiveInHierarchy();
  if (scene_ != nullptr && wasActive != isActive) NotifyActivation(isActive);
  // Taken from a detached tree into a scene: its components wake as AddChild would wake them.
  if (scene_ != nullptr) CreatePending();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  Invalidate();
  // Under a hidden parent the state is false before and after, so no hook runs; the new flag
  // counts once the parent is shown.
  if (scene_ != nullptr && wasActive != ActiveInHierarchy()) NotifyActivation(active);
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::CreatePending() {
  // Indexed because a hook may add components and so move the vector's storage. The size is read
  // again each round, and created_ skips those that Attach has already woken.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // A created hook may hide the object: the rest wake when it is shown.
    if (!ActiveInHierarchy()) return;
    Component& component = *components_[i];
    if (component.created_) continue;
    component.created_ = true;
    component.OnCreated();
    if (ActiveInHierarchy()) component.OnShown();
  }
  if (!ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CreatePending();
}

void GameObject::NotifyActivation(bool shown) {
  if (shown) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      // A hook may hide the object again; that notice has gone out already.
      if (!ActiveInHierarchy()) return;
      Component& component = *components_[i];
      if (!component.created_) {
        component.created_ = true;
        component.OnCreated();
        if (!ActiveInHierarchy()) return;
      }
      component.OnShown();
    }
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      // A component that has not had OnCreated gets no OnHidden either.
      if (!component.created_) continue;
      component.StopAllRoutines();
      component.OnHidden();
    }
  }
  // Children that are hidden themselves do not change.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->activeSelf_) children_[i]->NotifyActivation(shown);
  }
}

void GameObject::MarkForDestroyRecursive() {
  markedForDestroy_ = true;
  for (auto& child : children_) child->MarkForDestroyRecursive();
}

// A parent hears OnHidden before its children and OnDestroyed after them, so it still exists in
// full while they are torn down.
void GameObject::TearDown() {
  if (ActiveInHierarchy()) {
    for (auto& component : components_) {
      if (!component->created_) continue;
      component->StopAllRoutines();
      component->OnHidden();
    }
  }
  for (auto& child : children_) child->TearDown();
  for (auto& component : components_) {
    if (component->created_) component->OnDestroyed();
    // Stops routines that the hooks above may have started after the first stop.
    component->StopAllRoutines();
  }
}

}  // namespace pellora
