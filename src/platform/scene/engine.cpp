#include "platform/scene/engine.h"

#include <cassert>

#include "platform/prefs/memory_settings.h"
#include "platform/render/null_renderer.h"
#include "platform/ui/ui_events.h"

namespace pellora {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(std::filesystem::path resourceRoot)
    : renderer_(std::make_unique<NullRenderer>()),
      resources_(std::move(resourceRoot)),
      prefs_(std::make_unique<SettingsStore>(std::make_unique<MemorySettings>(), log_)),
      scenes_(*this) {
  assert(current == nullptr && "one engine at a time");
  current = this;
}

Engine::~Engine() {
  // Scenes go first, while every service their teardown hooks may use is still here.
  scenes_.UnloadAll();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current != nullptr);
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

const std::vector<Component*>& Engine::ActiveComponents() {
  if (!activeComponentsValid_) {
    activeComponents_.clear();
    ForEachActiveObject([&](GameObject& object) {
      for (const auto& c : object.Components()) activeComponents_.push_back(c.get());
    });
    activeComponentsValid_ = true;
    ++activeComponentsVersion_;
  }
  return activeComponents_;
}

namespace {
// A hook may hide or destroy objects after they were listed for this phase.
bool StillActive(const Component& component) {
  return component.Created() && component.gameObject().ActiveInHierarchy() && !component.gameObject().MarkedForDestroy();
}
}  // namespace

void Engine::StartPending() {
  // Components created by a start hook start in the same pass.
  for (bool startedAny = true; startedAny;) {
    startedAny = false;
    phase_ = ActiveComponents();
    for (Component* component : phase_) {
      if (component->Started() || !StillActive(*component)) continue;
      component->started_ = true;
      startedAny = true;
      component->OnStart();
    }
  }
}

void Engine::RunFrame(float deltaTime) {
  input_.BeginFrame();
  time_.BeginFrame(deltaTime);
  StartPending();

  while (time_.BeginFixedStep()) {
    phase_ = ActiveComponents();
    for (Component* component : phase_) {
      if (component->Started() && StillActive(*component)) component->OnFixedStep();
    }
    physics_.Step(*this, time_.FixedDeltaTime());
  }
  time_.EndFixedSteps();

  UiEvents::Dispatch(*this);
  phase_ = ActiveComponents();
  for (Component* component : phase_) {
    if (component->Started() && StillActive(*component)) component->OnFrame();
  }

  phase_ = ActiveComponents();
  for (Component* component : phase_) {
    if (component->HasRoutines() && StillActive(*component)) component->ResumeDueRoutines();
  }
  ads_.Update();
  analytics_.Update();

  tweens_.Update(deltaTime);
  scenes_.EndOfFrame();

  renderer_->Render(*this);
  renderer_->Present();
}

void Engine::SetRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Engine::SetAppPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // Its own list: a hook in the middle of a frame may pause the app (an ad opening).
  const std::vector<Component*> listeners = ActiveComponents();
  for (Component* component : listeners) {
    if (StillActive(*component)) component->OnAppPause(paused);
  }
}

void Engine::Destroy(GameObject& object) {
  object.MarkForDestroyRecursive();
  InvalidateActiveComponents();
}

}  // namespace pellora

namespace pellora {

GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachActiveObject([&](GameObject& object) {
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
