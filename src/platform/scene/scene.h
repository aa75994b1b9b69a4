#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace pellora {

class Engine;

// One loaded scene: the roots of its object trees.
class Scene {
 public:
  Scene(Engine& engine, int buildIndex) : engine_(engine), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return engine_; }
  // The number in the app's scene list; -1 for the scene that outlives scene loads.
  int BuildIndex() const { return buildIndex_; }

  GameObject& CreateObject(std::string name);
  // Takes a detached tree, then wakes its active components.
  GameObject& AddRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> DetachRoot(GameObject& root);
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

  // Frees every object marked for destruction.
  void RemoveDestroyed();
  // Hides and destroys every object now, as when the scene is unloaded.
  void Unload();

 private:
  friend class SceneManager;

  Engine& engine_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace pellora
