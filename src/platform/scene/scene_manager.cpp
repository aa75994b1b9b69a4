/*
 * Builds scenes by number and keeps the loaded ones beside a persistent scene that loads leave
 * alone. LoadScene and LoadSceneAsync just queue a request; EndOfFrame frees destroyed objects and
 * then passes the released requests to LoadSceneNow in the order they were made. A held request
 * stays queued until its handle allows activation.
 */
#include "platform/scene/scene_manager.h"

#include "platform/core/log.h"
#include "platform/resources/resource_error.h"
#include "platform/scene/engine.h"

namespace pellora {

SceneManager::SceneManager(Engine& engine) : engine_(engine), persistent_(std::make_unique<Scene>(engine, -1)) {}

void SceneManager::Register(int buildIndex, Builder builder) { builders_[buildIndex] = std::move(builder); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { pending_.push_back({buildIndex, mode, nullptr}); }

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto load = std::make_shared<AsyncSceneLoad>();
  load->buildIndex_ = buildIndex;
  pending_.push_back({buildIndex, mode, load});
  return load;
}

void SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
  const auto builder = builders_.find(buildIndex);
  // Checked before anything is unloaded, so an unknown number leaves the current scenes in place.
  if (builder == builders_.end()) {
    engine_.GetLog().Write("Scene " + std::to_string(buildIndex) + " is not in the scene list");
    return;
  }
  if (mode == LoadSceneMode::Single) {
    // The old scenes leave loaded_ before they are destroyed, so their teardown hooks do not find
    // them through AllScenes.
    std::vector<std::unique_ptr<Scene>> old = std::move(loaded_);
    loaded_.clear();
    old.clear();
  }
  // Added before the builder runs, so ActiveScene gives the new scene to code called from the
  // builder. After a ResourceError it stays loaded with whatever was built by then.
  loaded_.push_back(std::make_unique<Scene>(engine_, buildIndex));
  engine_.InvalidateActiveComponents();
  try {
    builder->second(*loaded_.back());
  } catch (const ResourceError& error) {
    engine_.GetLog().Write("Scene " + std::to_string(buildIndex) + " could not be built: " + error.what());
  }
}

Scene& SceneManager::ActiveScene() {
  // With nothing loaded, an empty scene numbered 0 is made without running a builder, so the
  // caller gets a scene in any case.
  if (loaded_.empty()) loaded_.push_back(std::make_unique<Scene>(engine_, 0));
  return *loaded_.back();
}

std::vector<Scene*> SceneManager::AllScenes() const {
  std::vector<Scene*> scenes;
  scenes.reserve(loaded_.size() + 1);
  for (const auto& scene : loaded_) scenes.push_back(scene.get());
  scenes.push_back(persistent_.get());
  return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
  Scene* from = root.GetScene();
  if (from == nullptr || from == persistent_.get() || root.Parent() != nullptr) return;
  std::unique_ptr<GameObject> moved = from->DetachRoot(root);
  if (!moved) return;
  // Linked by hand instead of through AddRoot, so the move itself wakes no component.
  moved->SetSceneRecursive(persistent_.get());
  persistent_->roots_.push_back(std::move(moved));
  engine_.InvalidateActiveComponents();
}

void SceneManager::EndOfFrame() {
  if (destroyPending_) {
    // Cleared before the hooks run, so a destruction noted by a teardown hook is kept for the next
    // end of frame.
    destroyPending_ = false;
    for (Scene* scene : AllScenes()) scene->RemoveDestroyed();
  }

  // The queue is split before any load runs. A builder that asks for another scene then adds to
  // pending_, not to the list being walked, and that load waits for the next call.
  std::vector<Pending> ready;
  std::vector<Pending> held;
  for (Pending& pending : pending_) {
    (pending.async && !pending.async->AllowSceneActivation() ? held : ready).push_back(std::move(pending));
  }
  pending_ = std::move(held);
  for (Pending& pending : ready) {
    LoadSceneNow(pending.buildIndex, pending.mode);
    if (pending.async) pending.async->done_ = true;
  }
}

}  // namespace pellora

namespace pellora {

void SceneManager::UnloadAll() {
  // Requests still queued are dropped; scenes then go from the newest to the oldest, and the kept
  // objects last.
  pending_.clear();
  while (!loaded_.empty()) {
    loaded_.back()->Unload();
    loaded_.pop_back();
  }
  persistent_->Unload();
}

}  // namespace pellora
