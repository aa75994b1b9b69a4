#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace pellora::testing {

using Journal = std::vector<std::string>;

// Writes "<object>.<hook>" to a journal for every hook it hears; fixed steps and frames only
// when asked, as they come in every frame.
class HookRecorder : public Component {
 public:
  explicit HookRecorder(Journal& journal, bool ticks = false) : journal_(journal), ticks_(ticks) {}

  void OnCreated() override { Note("created"); }
  void OnStart() override {
    Note("start");
    if (onStart) onStart(*this);
  }
  void OnFixedStep() override {
    if (ticks_) Note("fixed");
  }
  void OnFrame() override {
    if (ticks_) Note("frame");
    if (onFrame) onFrame(*this);
  }
  void OnShown() override { Note("shown"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }

  void Note(const std::string& what) { journal_.push_back(gameObject().Name() + "." + what); }

  std::function<void(HookRecorder&)> onStart;
  std::function<void(HookRecorder&)> onFrame;

 private:
  Journal& journal_;
  bool ticks_ = false;
};

// One engine with the fixed step the game uses, and a journal of hooks.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineFixture() { engine_.Time().SetFixedDeltaTime(0.005f); }

  Scene& scene() { return engine_.Scenes().ActiveScene(); }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_.RunFrame(kFrame);
  }

  GameObject& Child(GameObject& parent, std::string name) {
    return parent.AddChild(std::make_unique<GameObject>(std::move(name)));
  }

  HookRecorder& Record(GameObject& object, bool ticks = false) {
    return object.AddComponent<HookRecorder>(journal_, ticks);
  }

  Journal TakeJournal() { return std::exchange(journal_, {}); }

  // Before the engine: its teardown hooks still write here.
  Journal journal_;
  Engine engine_{"/nonexistent"};
};

}  // namespace pellora::testing
