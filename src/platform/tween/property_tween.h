#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/tween/tween_node.h"

namespace pellora {

// The kinds of value a tween can animate.
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector3>;

namespace tween_detail {

// std::lerp lands exactly on `end` at 1 and carries on past it for incremental loops.
inline float Lerp(float start, float end, float units, bool snapping) {
  const float value = std::lerp(start, end, units);
  return snapping ? std::round(value) : value;
}

inline Vector3 Lerp(Vector3 start, Vector3 end, float units, bool snapping) {
  return {Lerp(start.x, end.x, units, snapping), Lerp(start.y, end.y, units, snapping),
          Lerp(start.z, end.z, units, snapping)};
}

// Whole values round to the nearest; many incremental loops saturate instead of wrapping.
inline int Lerp(int start, int end, float units, bool /*snapping*/) {
  const double value =
      std::round(std::lerp(static_cast<double>(start), static_cast<double>(end), static_cast<double>(units)));
  return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace tween_detail

// Animates one value through a setter, from a start to an end. The start is the given one, or
// what the getter reads on the first move. The target names the object the value belongs to:
// once it is gone the tween touches nothing more.
template <TweenValue T>
class PropertyTween final : public TweenNode {
 public:
  PropertyTween(Ref<Object> target, std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start,
                T end, float seconds, bool snapping)
      : TweenNode(seconds, DefaultEase),
        target_(std::move(target)),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        start_(start.value_or(T{})),
        hasStart_(start.has_value()),
        end_(end),
        snapping_(snapping) {}

  bool GoTo(double time, int runsBefore) override {
    if (!target_) {
      Root().targetLost = true;
      return false;
    }
    const bool finishes = Finishes(time);
    if (!started) {
      if (!hasStart_) start_ = getter_();
      started = true;
    }
    elapsed = time;
    float units = Units(Split(time));
    if (runsBefore > 0) units += static_cast<float>(runsBefore) * Units(Split(RunLength()));
    setter_(tween_detail::Lerp(start_, end_, units, snapping_));
    RaiseUpdate();
    return finishes;
  }

  bool TargetsAlive() const override { return static_cast<bool>(target_); }

 private:
  Ref<Object> target_;
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  bool hasStart_ = false;
  T end_{};
  bool snapping_ = false;
};

}  // namespace pellora
