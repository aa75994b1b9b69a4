/*
 * Owns the root objects of one scene and moves whole trees in and out of it. AddRoot links a tree
 * completely before waking it, while DetachRoot hands one back without running a hook.
 * RemoveDestroyed and Unload cut trees off first, then run their teardown hooks, and free them
 * last.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace pellora {

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateObject(std::string name) { return AddRoot(std::make_unique<GameObject>(std::move(name))); }

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> root) {
  GameObject& added = *root;
  root->parent_ = nullptr;
  root->SetSceneRecursive(this);
  roots_.push_back(std::move(root));
  engine_.InvalidateActiveComponents();
  added.CreatePending();
  return added;
}

// The tree keeps its scene_ pointer to this scene; the new holder must replace it if the tree goes
// elsewhere.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& root) {
  const auto found = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (found == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> detached = std::move(*found);
  roots_.erase(found);
  engine_.InvalidateActiveComponents();
  return detached;
}

void Scene::RemoveDestroyed() {
  bool any = false;
  for (auto& root : roots_) root->ForEachInTree([&](GameObject& o) { any = any || o.MarkedForDestroy(); });
  if (!any) return;
  std::vector<std::unique_ptr<GameObject>> doomed;
  const auto collect = [&](std::vector<std::unique_ptr<GameObject>>& objects, auto& self) -> void {
    // After an erase the next object has moved to i, so i stays. A marked object leaves with its
    // whole subtree, so its children are not collected separately.
    for (std::size_t i = 0; i < objects.size();) {
      if (objects[i]->MarkedForDestroy()) {
        doomed.push_back(std::move(objects[i]));
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        self(objects[i]->children_, self);
        ++i;
      }
    }
  };
  collect(roots_, collect);
  engine_.InvalidateActiveComponents();
  // The hooks run after the trees are cut, so a teardown hook cannot reach a freed sibling.
  for (auto& object : doomed) object->TearDown();
  doomed.clear();
}

void Scene::Unload() {
  // Emptying roots_ before the hooks means that a second call, such as the destructor's after an
  // explicit Unload, finds nothing left to tear down.
  std::vector<std::unique_ptr<GameObject>> doomed = std::move(roots_);
  roots_.clear();
  engine_.InvalidateActiveComponents();
  for (auto& object : doomed) object->TearDown();
}

}  // namespace pellora
