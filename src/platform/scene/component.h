#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace pellora {

class Engine;
class GameObject;
class Transform;
class Collider;

// Behaviour attached to a scene object. The frame loop calls the hooks below; each is a no-op
// unless a component overrides it.
class Component : public Object {
 public:
  // The frame loop's passes over every active component visit only those that take part. The
  // default fixed-step and frame hooks take a component out of their pass the first time they
  // run; a component joins the routines' pass when it starts its first routine.
  enum Pass : std::uint8_t { FixedStepPass = 1, FramePass = 2, RoutinePass = 4 };
  bool InPass(Pass pass) const { return (passes_ & pass) != 0; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  // Created: the object is in a scene and active for the first time.
  virtual void OnCreated() {}
  // Before the component's first frame.
  virtual void OnStart() {}
  virtual void OnFrame() { passes_ &= static_cast<std::uint8_t>(~FramePass); }
  virtual void OnFixedStep() { passes_ &= static_cast<std::uint8_t>(~FixedStepPass); }
  // A new contact of this object's body with another body.
  virtual void OnContact(GameObject& /*other*/) {}
  // A collider entered this object's trigger volume.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}

  // Runs the routine up to its first wait; it then resumes on the frame loop until it ends or
  // this component is hidden, destroyed or stops it.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  bool HasRoutines() const { return !routines_.empty(); }
  void ResumeDueRoutines();

  bool Created() const { return created_; }
  bool Started() const { return started_; }

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  std::uint8_t passes_ = FixedStepPass | FramePass;
  std::vector<Routine> routines_;
  // A routine may stop its own component's routines; its frame is freed once it suspends.
  int resuming_ = 0;
};

}  // namespace pellora
