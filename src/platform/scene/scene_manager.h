#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/scene.h"

namespace pellora {

class Engine;

enum class LoadSceneMode { Single, Additive };

// A load whose activation can be held back until the caller releases it.
class AsyncSceneLoad {
 public:
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  // 0.9 while activation is held, 1 once the scene is in.
  float Progress() const { return done_ ? 1.0f : 0.9f; }
  bool IsDone() const { return done_; }

 private:
  friend class SceneManager;
  int buildIndex_ = 0;
  bool allowSceneActivation_ = true;
  bool done_ = false;
};

// Scenes by number. Loads take effect at the end of the frame that asks for them, so no object
// disappears under a running hook.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);

  void Register(int buildIndex, Builder builder);
  bool Has(int buildIndex) const { return builders_.count(buildIndex) != 0; }

  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at once; for hosts before the first frame, and for tests.
  void LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  // The scene new objects go to: the last one loaded.
  Scene& ActiveScene();
  // Loaded scenes in load order, then the scene of objects kept across loads.
  std::vector<Scene*> AllScenes() const;
  void DontDestroyOnLoad(GameObject& root);

  // End of frame: free destroyed objects, then carry out the loads asked for.
  void EndOfFrame();
  // Something was marked for destruction this frame.
  void NoteDestroyPending() { destroyPending_ = true; }
  // Every scene, the kept objects too; when the app closes.
  void UnloadAll();

 private:
  struct Pending {
    int buildIndex = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncSceneLoad> async;
  };

  Engine& engine_;
  std::map<int, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Pending> pending_;
  bool destroyPending_ = false;
};

}  // namespace pellora
