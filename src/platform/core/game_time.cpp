#include "platform/core/game_time.h"

namespace pellora {

void GameTime::BeginFrame(float deltaTime) {
  deltaTime_ = deltaTime;
  frameTime_ += deltaTime;
  ++frameCount_;
}

bool GameTime::BeginFixedStep() {
  // Both clocks are sums of float lengths, which a double holds exactly for days of play, so
  // the comparison needs no tolerance: 60 frames of 1/60 s run 200 steps of 0.005 s.
  const double next = fixedTime_ + fixedDeltaTime_;
  if (next > frameTime_) {
    inFixedStep_ = false;
    return false;
  }
  fixedTime_ = next;
  ++fixedStepCount_;
  inFixedStep_ = true;
  return true;
}

}  // namespace pellora
