#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"

namespace pellora::testing {

// Stands in for an image until images exist: only its alpha is animated.
struct FakeImage : Object {
  float alpha = 0.0f;
};

struct Counter : Object {
  int value = 0;
};

inline constexpr float Frame = 1.0f / 60.0f;

// A manager and the objects the tweens animate, played in frames as the engine will.
class TweenTest : public ::testing::Test {
 protected:
  // Frames of 1/60 s until `seconds` have passed.
  void Play(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / Frame));
    for (int i = 0; i < frames; ++i) tweens.Update(Frame);
  }

  Tween Fade(FakeImage& target, float end, float duration) {
    return tweens.To<float>(
        &target, [&target] { return target.alpha; }, [&target](float a) { target.alpha = a; }, end, duration);
  }

  Tween Count(Counter& target, int end, float duration) {
    return tweens.To<int>(
        &target, [&target] { return target.value; }, [&target](int v) { target.value = v; }, end, duration);
  }

  Vector3 Position() const { return object->transform().LocalPosition(); }

  TweenManager tweens;
  std::unique_ptr<GameObject> object = std::make_unique<GameObject>("Image");
  FakeImage image;
  Counter coins;
};

}  // namespace pellora::testing
