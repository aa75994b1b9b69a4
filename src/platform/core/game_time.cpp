#include "platform/core/game_time.h"

namespace pellora {

void GameTime::BeginFrame(float deltaTime) {
  deltaTime_ = deltaTime;
  frameTime_ += deltaTime;
  ++frameCount_;
}

bool GameTime::BeginFixedStep() {
  // A sliver of tolerance keeps 1/60 s frames from losing a step to rounding.
  const double next = fixedTime_ + fixedDeltaTime_;
  if (next > frameTime_ + 1e-9) {
    inFixedStep_ = false;
    return false;
  }
  fixedTime_ = next;
  ++fixedStepCount_;
  inFixedStep_ = true;
  return true;
}

}  // namespace pellora
