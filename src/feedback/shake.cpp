/*
 * Swings an object sideways on a sine that fades to nothing, then puts it back where it rested.
 */
#include "feedback/shake.h"

#include <cmath>
#include <numbers>

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace pellora {

void Shake::Restart() {
  // During a shake the position is already off centre; saving it would let repeated restarts drift
  // the object.
  if (!Shaking()) rest_ = transform().LocalPosition();
  elapsed_ = 0.0f;
}

void Shake::OnFrame() {
  if (!Shaking()) return;
  elapsed_ += engine().Time().DeltaTime();
  if (!Shaking()) {
    transform().SetLocalPosition(rest_);
    return;
  }
  const float through = elapsed_ / Seconds;
  const float swing = std::sin(through * Swings * 2.0f * std::numbers::pi_v<float>);
  transform().SetLocalPosition(rest_ + Vector3{Amplitude * (1.0f - through) * swing, 0.0f, 0.0f});
}

}  // namespace pellora
