#include "platform/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pellora {

// A negative or not-a-number length counts as none.
TweenNode::TweenNode(float duration_, Ease ease_) : duration(duration_ > 0.0f ? duration_ : 0.0), ease(ease_) {}

double TweenNode::RunLength() const {
  // A zero-length loop has nothing to repeat: it plays once, endless or not.
  if (duration <= 0.0) return 0.0;
  return Endless() ? std::numeric_limits<double>::infinity() : duration * loops;
}

TweenNode::LoopPoint TweenNode::Split(double time) const {
  if (duration <= 0.0) return {};
  double loop = std::floor(time / duration);
  if (!Endless()) loop = std::min(loop, static_cast<double>(loops - 1));
  loop = std::max(loop, 0.0);
  // Clamped so that a very long endless run cannot overflow the loop count.
  const double local = std::clamp(time - loop * duration, 0.0, duration);
  return {static_cast<int>(std::min(loop, static_cast<double>(std::numeric_limits<int>::max()))), local};
}

float TweenNode::Progress(LoopPoint point) const {
  float t = duration > 0.0 ? static_cast<float>(point.local / duration) : 1.0f;
  if (loopType == LoopType::Yoyo && point.loop % 2 == 1) t = 1.0f - t;
  return Evaluate(ease, t);
}

float TweenNode::Units(LoopPoint point) const {
  const float earlier = loopType == LoopType::Incremental ? static_cast<float>(point.loop) : 0.0f;
  return earlier + Progress(point);
}

bool TweenNode::Finishes(double time) const {
  const bool wasFinished = started && elapsed >= RunLength();
  return !wasFinished && time >= RunLength();
}

void TweenNode::RaiseUpdate() const {
  if (!onUpdate) return;
  // A copy: the callback may replace itself.
  const std::function<void()> callback = onUpdate;
  callback();
}

}  // namespace pellora
