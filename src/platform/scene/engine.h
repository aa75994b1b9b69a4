#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
// ComponentsByType sorts out the active components; Component::Pass names the frame loop's passes.
#include "platform/scene/components_by_type.h"
#include "platform/scene/engine_service.h"

namespace pellora {

// Named here only: whoever uses one includes its header, so a change to one rebuilds its users
// alone.
class AudioPlayer;
class Device;
template <typename... Args>
class Event;
class GameObject;
class GameTime;
class Input;
class Log;
class PhysicsWorld;
class Random;
class Renderer;
class Resources;
class SceneManager;
struct Screen;
class SettingsStore;
class TweenManager;

// The framework the game runs on: clocks, log, random numbers, input, resources and scenes,
// and the frame loop that drives every component. One per running app.
class Engine : public Object {
 public:
  explicit Engine(std::filesystem::path resourceRoot);
  ~Engine() override;

  // The running app, for the static accessors of the game's singletons, which find their
  // objects by name as the framework's own searches do.
  static Engine& Current();
  static bool HasCurrent();

  GameTime& Time() { return *time_; }
  Log& GetLog() { return *log_; }
  Random& GetRandom() { return *random_; }
  Input& GetInput() { return *input_; }
  Screen& GetScreen() { return *screen_; }
  const Screen& GetScreen() const { return *screen_; }
  // Draws at the end of every frame; nothing until a host with a GPU sets its own.
  Renderer& GetRenderer() { return *renderer_; }
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  Resources& GetResources() { return *resources_; }
  SceneManager& Scenes() { return *scenes_; }
  PhysicsWorld& Physics() { return *physics_; }
  TweenManager& Tweens() { return *tweens_; }
  // Opens the sound device on the first clip, falling back to silence (audio_player.h).
  AudioPlayer& Audio() { return *audio_; }
  Device& GetDevice() { return *device_; }
  // The durable settings; kept in memory until a host gives the engine a real store.
  SettingsStore& Prefs() { return *prefs_; }
  void SetPrefs(std::unique_ptr<SettingsStore> prefs);
  // Keeps `service` for the engine's life. Services update every frame in the order they were
  // installed; one of a type at most.
  template <typename T>
  T& Install(std::unique_ptr<T> service);
  // The installed service of type T; none where the app installed none.
  template <typename T>
  T* FindService() const;
  // The installed service of type T, a new one installed first where there is none.
  template <typename T>
  T& FindOrInstall();

  // One frame of the loop, in its fixed order.
  void RunFrame(float deltaTime);
  // Raised every frame once everything that may change the scene has run (hooks, routines,
  // services, tweens, end-of-frame destruction), just before the frame is drawn.
  Event<>& BeforeDraw() { return *beforeDraw_; }
  // Raised by every button whose click went through, after its own handlers.
  Event<>& ButtonClicked() { return *buttonClicked_; }
  void SetAppPaused(bool paused);
  bool AppPaused() const { return paused_; }
  // Whether anyone sees the frames. A headless host shows none, so work that only shapes the
  // picture may be skipped there; nothing the rules read may depend on it.
  bool FramesShown() const { return framesShown_; }
  void SetFramesShown(bool shown) { framesShown_ = shown; }

  // Searches see only active objects that are not being destroyed, in a stable order:
  // scenes in load order, each tree parents first.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType() const;
  template <typename T>
  T* FindObjectOfType() const;

  // Every component of an active object, in search order.
  const std::vector<Component*>& ActiveComponents() const;
  // Changes whenever the list above is rebuilt, so a system may keep what it derives from it.
  std::uint64_t ActiveComponentsVersion() const {
    ActiveComponents();
    return activeComponentsVersion_;
  }
  // Scene objects call this when the set of active components may have changed.
  void InvalidateActiveComponents() { activeComponentsValid_ = false; }
  // A component calls this when it joins one of the frame loop's passes (Component::Pass).
  void NotePassJoined() { ++passJoins_; }

  // Destroys the object and its subtree at the end of the frame.
  void Destroy(GameObject& object);

 private:
  template <typename Visit>
  void ForEachActiveObject(Visit&& visit) const;
  const ComponentsByType& ActiveTypes() const;
  // Calls `hook` on every component active when the pass began and still active when its turn comes.
  template <typename Hook>
  void ForEachActiveComponent(Hook&& hook);
  // The active components that take part in one pass, in search order, taken from one list of
  // active components.
  struct PassMembers {
    std::shared_ptr<const std::vector<Component*>> from;
    std::shared_ptr<const std::vector<Component*>> members;
    // Taken again when a component joined any pass since, or one of these left this one.
    std::uint64_t joins = 0;
    bool left = false;
  };
  // As ForEachActiveComponent, visiting only the pass's members.
  template <typename Hook>
  void ForEachInPass(PassMembers& pass, Component::Pass which, Hook&& hook);
  void TakeMembers(PassMembers& pass, Component::Pass which,
                   const std::shared_ptr<const std::vector<Component*>>& from);
  void StartPending();

  // Made in this order and gone in the other, so each may use those above it.
  std::unique_ptr<GameTime> time_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SettingsStore> prefs_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineService>> services_;
  // What each type asked for has found: asked every frame, and a search casts every service.
  // A service stays for the engine's life; a type that found none is asked again next time.
  mutable std::vector<std::pair<const std::type_info*, void*>> servicesFound_;
  std::unique_ptr<Event<>> beforeDraw_;
  std::unique_ptr<Event<>> buttonClicked_;
  // Every pass of the frame loop holds the list it started with; a rebuild makes a new one, so
  // a hook that shows, hides or destroys objects never changes a list under iteration.
  // Rebuilt on demand, searches included.
  mutable std::shared_ptr<const std::vector<Component*>> activeComponents_ =
      std::make_shared<std::vector<Component*>>();
  mutable bool activeComponentsValid_ = false;
  mutable std::uint64_t activeComponentsVersion_ = 0;
  mutable ComponentsByType activeTypes_;
  // The active components of the last walk for start hooks; only a change may bring a new one.
  std::uint64_t startedVersion_ = 0;
  std::uint64_t passJoins_ = 0;
  PassMembers fixedStepPass_;
  PassMembers framePass_;
  PassMembers routinePass_;
  bool paused_ = false;
  bool framesShown_ = true;
};

template <typename T>
T& Engine::Install(std::unique_ptr<T> service) {
  if (FindService<T>() != nullptr) throw std::logic_error("a service of this type is already installed");
  T& installed = *service;
  services_.push_back(std::move(service));
  return installed;
}

template <typename T>
T& Engine::FindOrInstall() {
  if (T* found = FindService<T>()) return *found;
  return Install(std::make_unique<T>());
}

template <typename T>
T* Engine::FindService() const {
  for (const auto& [type, found] : servicesFound_) {
    if (type == &typeid(T)) return static_cast<T*>(found);
  }
  for (const auto& service : services_) {
    if (auto* found = dynamic_cast<T*>(service.get())) {
      servicesFound_.emplace_back(&typeid(T), found);
      return found;
    }
  }
  return nullptr;
}

// The active components are those of the objects a search sees, in the same order.
template <typename T>
std::vector<T*> Engine::FindObjectsOfType() const {
  return ActiveTypes().Of<T>();
}

template <typename T>
T* Engine::FindObjectOfType() const {
  return ActiveTypes().FirstOf<T>();
}

}  // namespace pellora
