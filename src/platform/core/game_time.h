#pragma once

#include <cstdint>

namespace pellora {

// Game time. During the fixed steps Now() is the fixed-step clock, otherwise the frame clock,
// so that a routine started in a physics step waits from the step that started it.
class GameTime {
 public:
  double Now() const { return inFixedStep_ ? fixedTime_ : frameTime_; }
  double FrameTime() const { return frameTime_; }
  float DeltaTime() const { return deltaTime_; }
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  std::int64_t FrameCount() const { return frameCount_; }
  std::int64_t FixedStepCount() const { return fixedStepCount_; }

  // Driven by the frame loop.
  void BeginFrame(float deltaTime);
  // True while another whole fixed step is owed to the frame clock.
  bool BeginFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  double frameTime_ = 0.0;
  double fixedTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float fixedDeltaTime_ = 0.02f;
  std::int64_t frameCount_ = 0;
  std::int64_t fixedStepCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace pellora
