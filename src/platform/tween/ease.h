#pragma once

namespace pellora {

// Easing curves: progress through a tween, 0 to 1, mapped to progress of its value. Every
// curve maps 0 to 0 and 1 to 1; the Back curves overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// What a tween eases with unless told otherwise (docs/tweening.md says why).
inline constexpr Ease DefaultEase = Ease::OutQuad;

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace pellora
