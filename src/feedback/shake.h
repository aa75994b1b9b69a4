#pragma once

#include "platform/core/vector3.h"
#include "platform/scene/component.h"

namespace pellora {

// A small head-shake of its object, left and right across the screen about where it rests,
// dying away: the board's way of saying no.
class Shake : public Component {
 public:
  static constexpr float Seconds = 0.32f;
  static constexpr float Amplitude = 0.05f;
  static constexpr float Swings = 3.0f;

  // Starts over; a shake under way keeps the place it started from.
  void Restart();
  bool Shaking() const { return elapsed_ < Seconds; }
  void OnFrame() override;

 private:
  float elapsed_ = Seconds;
  Vector3 rest_;
};

}  // namespace pellora
