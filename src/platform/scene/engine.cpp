/*
 * Drives the game one frame at a time and answers searches over the live object trees. At its
 * centre is a list of active components, rebuilt only when read while stale: start hooks, the
 * frame passes, pause notices and searches by type read it, while searches by name or tag walk the
 * trees directly. Loops already running hold the list they began with, so a hook may change the
 * trees under them. The constructor registers the engine as the current one and the destructor
 * withdraws it.
 */
#include "platform/scene/engine.h"

#include <cassert>

#include "platform/audio/audio_player.h"
#include "platform/core/event.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/memory_settings.h"
#include "platform/prefs/settings_store.h"
#include "platform/render/null_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_events.h"

namespace pellora {
namespace {
Engine* currentEngine = nullptr;
}  // namespace

Engine::Engine(std::filesystem::path resourceRoot)
    : time_(std::make_unique<GameTime>()),
      log_(std::make_unique<Log>()),
      random_(std::make_unique<Random>()),
      input_(std::make_unique<Input>()),
      screen_(std::make_unique<Screen>()),
      renderer_(std::make_unique<NullRenderer>()),
      resources_(std::make_unique<Resources>(std::move(resourceRoot))),
      prefs_(std::make_unique<SettingsStore>(std::make_unique<MemorySettings>(), *log_)),
      physics_(std::make_unique<PhysicsWorld>()),
      tweens_(std::make_unique<TweenManager>()),
      audio_(std::make_unique<AudioPlayer>(*log_)),
      device_(std::make_unique<Device>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      beforeDraw_(std::make_unique<Event<>>()),
      buttonClicked_(std::make_unique<Event<>>()) {
  assert(currentEngine == nullptr && "one engine at a time");
  currentEngine = this;
}

Engine::~Engine() {
  // Scenes go first, while every service their teardown hooks may use is still here.
  scenes_->UnloadAll();
  // Cleared after the unload, so teardown hooks can still reach the engine through Current().
  currentEngine = nullptr;
}

// Destroys the previous store, so a reference taken earlier from Prefs() dangles. Null is not
// replaced here as SetRenderer does, and Prefs() dereferences without a check.
void Engine::SetPrefs(std::unique_ptr<SettingsStore> prefs) { prefs_ = std::move(prefs); }

Engine& Engine::Current() {
  assert(currentEngine != nullptr);
  return *currentEngine;
}

bool Engine::HasCurrent() { return currentEngine != nullptr; }

// Walks the live child vectors themselves, not copies, so `visit` must not add, remove or reparent
// objects.
template <typename Visit>
void Engine::ForEachActiveObject(Visit&& visit) const {
  for (Scene* scene : scenes_->AllScenes()) {
    for (const auto& root : scene->Roots()) {
      // Recursion by hand so that hidden subtrees are skipped whole.
      struct Walker {
        Visit& visit;
        void operator()(GameObject& object) const {
          // Testing the object's own flag is enough: the walk never gets below a hidden parent.
          if (!object.ActiveSelf() || object.MarkedForDestroy()) return;
          visit(object);
          for (const auto& child : object.Children()) (*this)(*child);
        }
      };
      Walker{visit}(*root);
    }
  }
}

const std::vector<Component*>& Engine::ActiveComponents() const {
  if (!activeComponentsValid_) {
    auto rebuilt = std::make_shared<std::vector<Component*>>();
    rebuilt->reserve(activeComponents_->size());
    ForEachActiveObject([&](GameObject& object) {
      for (const auto& c : object.Components()) rebuilt->push_back(c.get());
    });
    activeComponents_ = std::move(rebuilt);
    activeComponentsValid_ = true;
    // The first build makes this 1 while startedVersion_ is still 0, so the first StartPending
    // always walks the list.
    ++activeComponentsVersion_;
  }
  return *activeComponents_;
}

const ComponentsByType& Engine::ActiveTypes() const {
  ActiveComponents();
  // Each rebuild allocates a new vector, so comparing pointers shows whether the index is stale
  // without comparing contents.
  if (activeTypes_.Indexed() != activeComponents_) activeTypes_.Index(activeComponents_);
  return activeTypes_;
}

namespace {
// A hook may hide or destroy objects after they were listed for this phase.
bool StillActive(const Component& component) {
  return component.Created() && component.gameObject().ActiveInHierarchy() &&
         !component.gameObject().MarkedForDestroy();
}
}  // namespace

template <typename Hook>
void Engine::ForEachActiveComponent(Hook&& hook) {
  ActiveComponents();
  const std::shared_ptr<const std::vector<Component*>> listed = activeComponents_;
  for (Component* component : *listed) {
    // While the list is current every component on it is active; only after a change must
    // each be asked again.
    const bool current = activeComponentsValid_ && listed == activeComponents_;
    // Both halves of `current` matter: once a hook hides an object the flag is false, and after a
    // search rebuilds the list the flag is true again but `listed` is no longer the latest.
    if (current ? !component->Created() : !StillActive(*component)) continue;
    hook(*component);
  }
}

// Keeps the pass's members from frame to frame and filters the full list again only when the list
// was replaced, a component joined a pass, or a member was seen to leave.
template <typename Hook>
void Engine::ForEachInPass(PassMembers& pass, Component::Pass which, Hook&& hook) {
  ActiveComponents();
  if (pass.from != activeComponents_ || pass.joins != passJoins_ || pass.left) {
    TakeMembers(pass, which, activeComponents_);
  }
  const std::shared_ptr<const std::vector<Component*>> listed = pass.from;
  std::shared_ptr<const std::vector<Component*>> members = pass.members;
  for (std::size_t next = 0; next < members->size();) {
    Component* component = (*members)[next++];
    const bool current = activeComponentsValid_ && listed == activeComponents_;
    if (current ? !component->Created() : !StillActive(*component)) continue;
    hook(*component);
    // Only noted here; the members are filtered again at the next pass or join.
    if (!component->InPass(which)) pass.left = true;
    if (pass.joins == passJoins_) continue;
    // One further on may have joined: the pass goes on over the new members of the same list,
    // after this one.
    TakeMembers(pass, which, listed);
    members = pass.members;
    next = 0;
    // Finds where to go on by counting members up to the component just run. With A B C D listed
    // and A C as members, if B and D join while C runs, the count is 3: D runs next and B waits
    // for the next pass. Had C also left, the count would be 2 in A B D, again D.
    for (const Component* c : *listed) {
      if (c->InPass(which)) ++next;
      if (c == component) break;
    }
  }
}

void Engine::TakeMembers(PassMembers& pass, Component::Pass which,
                         const std::shared_ptr<const std::vector<Component*>>& from) {
  auto members = std::make_shared<std::vector<Component*>>();
  for (Component* component : *from) {
    if (component->InPass(which)) members->push_back(component);
  }
  // Replaces the member vector instead of editing it, since the running pass may still hold the
  // old one.
  pass = {from, std::move(members), passJoins_, false};
}

void Engine::StartPending() {
  // Only a change of the active components can bring one that has not started.
  if (ActiveComponentsVersion() == startedVersion_) return;
  // Components created by a start hook start in the same pass.
  for (bool startedAny = true; startedAny;) {
    // If A's start hook creates B, the first walk starts A, the second B, and the third starts
    // nothing and ends the loop.
    startedAny = false;
    ForEachActiveComponent([&](Component& component) {
      if (component.Started()) return;
      // Set before the hook runs, so a walk begun from inside OnStart would not start it twice.
      component.started_ = true;
      startedAny = true;
      component.OnStart();
    });
  }
  // The last walk ran no hooks, so this is the version of the list it covered.
  startedVersion_ = ActiveComponentsVersion();
}

void Engine::RunFrame(float deltaTime) {
  input_->BeginFrame();
  time_->BeginFrame(deltaTime);
  StartPending();

  while (time_->BeginFixedStep()) {
    ForEachInPass(fixedStepPass_, Component::FixedStepPass, [](Component& component) {
      // A component activated after StartPending has not had OnStart yet, so its step and frame
      // hooks wait until a later frame starts it.
      if (component.Started()) component.OnFixedStep();
    });
    physics_->Step(*this, time_->FixedDeltaTime());
  }
  time_->EndFixedSteps();

  UiEvents::Dispatch(*this);
  ForEachInPass(framePass_, Component::FramePass, [](Component& component) {
    if (component.Started()) component.OnFrame();
  });
  ForEachInPass(routinePass_, Component::RoutinePass, [](Component& component) {
    if (component.HasRoutines()) component.ResumeDueRoutines();
  });
  // A service may install another while it updates.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Update();

  tweens_->Update(deltaTime);
  scenes_->EndOfFrame();
  beforeDraw_->Raise();

  renderer_->Render(*this);
  renderer_->Present();
}

void Engine::SetRenderer(std::unique_ptr<Renderer> renderer) {
  // Null falls back to the null renderer, so RunFrame can draw without a check.
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Engine::SetAppPaused(bool paused) {
  if (paused_ == paused) return;
  // Set before the hooks, so they read the new state from AppPaused() and a repeated call with the
  // same value returns at once.
  paused_ = paused;
  // A hook in the middle of a frame may pause the app (an ad opening): the pass holds its own list.
  ForEachActiveComponent([paused](Component& component) { component.OnAppPause(paused); });
}

void Engine::Destroy(GameObject& object) {
  object.MarkForDestroyRecursive();
  // Frees nothing yet. Marking the list stale makes running passes ask each remaining component
  // whether it is still active, which skips those just marked.
  InvalidateActiveComponents();
  scenes_->NoteDestroyPending();
}

}  // namespace pellora

namespace pellora {

GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachActiveObject([&](GameObject& object) {
    // The walk cannot stop early, so the null test is what keeps the first match when names
    // repeat.
    if (found == nullptr && object.Name() == name) found = &object;
  });
  return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachActiveObject([&](GameObject& object) {
    if (found == nullptr && object.CompareTag(tag)) found = &object;
  });
  return found;
}

}  // namespace pellora
