#include "platform/scene/routine.h"

namespace pellora {
namespace {
// Frame and fixed clocks are sums of floats; a wait that lands on a step boundary must not
// slip a whole frame.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

void Routine::Start(const GameTime& clock) {
  if (!handle_) return;
  handle_.promise().clock = &clock;
  handle_.resume();
}

void Routine::ResumeIfDue() {
  if (Done()) return;
  const promise_type& promise = handle_.promise();
  if (promise.clock->FrameCount() < promise.wakeFrame) return;
  if (promise.clock->Now() + kTimeTolerance < promise.wakeTime) return;
  handle_.resume();
}

void Wait::await_suspend(Routine::Handle handle) const noexcept {
  Routine::promise_type& promise = handle.promise();
  promise.wakeTime = promise.clock->Now() + seconds;
  promise.wakeFrame = promise.clock->FrameCount();
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  Routine::promise_type& promise = handle.promise();
  promise.wakeTime = 0.0;
  promise.wakeFrame = promise.clock->FrameCount() + 1;
}

}  // namespace pellora
