/*
 * Connects a component to its scene and engine and runs its routines, which the engine resumes
 * once a frame through ResumeDueRoutines; finished ones are erased only while none is running.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace pellora {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const {
  Scene* scene = owner_->GetScene();
  // An object in no scene still reaches the running engine.
  return scene ? scene->GetEngine() : Engine::Current();
}

void Component::StartRoutine(Routine routine) {
  if (!InPass(RoutinePass)) {
    passes_ |= RoutinePass;
    engine().NotePassJoined();
  }
  routines_.push_back(std::move(routine));
  // Index, not reference: the routine may start another and grow the list.
  const std::size_t index = routines_.size() - 1;
  ++resuming_;
  routines_[index].Start(engine().Time());
  --resuming_;
  // A nested call, made by a routine that is itself running, leaves the erasing to the outermost
  // one, whose index must stay valid.
  if (resuming_ == 0) std::erase_if(routines_, [](const Routine& r) { return r.Done(); });
}

void Component::ResumeDueRoutines() {
  ++resuming_;
  for (std::size_t i = 0; i < routines_.size(); ++i) routines_[i].ResumeIfDue();
  --resuming_;
  if (resuming_ == 0) std::erase_if(routines_, [](const Routine& r) { return r.Done(); });
}

void Component::StopAllRoutines() {
  for (Routine& routine : routines_) routine.Cancel();
  if (resuming_ == 0) routines_.clear();
}

}  // namespace pellora
