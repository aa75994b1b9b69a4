#include "platform/tween/sequence_node.h"

#include <algorithm>
#include <cassert>

namespace pellora {

void SequenceNode::Insert(double at, std::unique_ptr<TweenNode> tween) {
  const double start = at > 0.0 ? at : 0.0;
  tween->parent = this;
  // After every tween that starts no later, so tweens placed at the same time play in the
  // order they were given.
  const auto place = std::upper_bound(children_.begin(), children_.end(), start,
                                      [](double time, const Entry& entry) { return time < entry.start; });
  const auto inserted = children_.insert(place, Entry{start, std::move(tween)});
  duration = std::max(duration, inserted->End());
}

bool SequenceNode::GoTo(double time, int /*runsBefore*/) {
  assert(time >= elapsed && "a sequence only plays forward");
  const bool finishes = Finishes(time);
  const LoopPoint from = Split(elapsed);
  const LoopPoint to = Split(time);
  started = true;
  elapsed = time;
  if (to.loop != from.loop) {
    MoveTimeline(TimelineAt({from.loop, duration}), RunsBefore(from.loop));
    // A yoyo turns round where it stands; the other loop types start over from the start
    // values, in incremental loops raised by the changes of the loops before.
    if (!Stopped() && loopType != LoopType::Yoyo) MoveTimeline(0.0, RunsBefore(to.loop));
  }
  if (!Stopped()) MoveTimeline(TimelineAt(to), RunsBefore(to.loop));
  if (Stopped()) return false;
  RaiseUpdate();
  return finishes;
}

void SequenceNode::MoveTimeline(double to, int runsBefore) {
  const double from = position_;
  position_ = to;
  if (to >= from) {
    for (Entry& entry : children_) {
      if (entry.start > to || entry.End() < from) continue;
      TweenNode& tween = *entry.tween;
      const double local = std::clamp(to - entry.start, 0.0, tween.RunLength());
      // A tween that ended where this move begins stays out, or it would overwrite the tween
      // that has taken over its value.
      if (tween.started && tween.elapsed == local) continue;
      const bool finished = tween.GoTo(local, runsBefore);
      if (Stopped()) return;
      if (finished && tween.onComplete) {
        const std::function<void()> callback = tween.onComplete;
        callback();
        if (Stopped()) return;
      }
    }
  } else {
    for (auto entry = children_.rbegin(); entry != children_.rend(); ++entry) {
      if (entry->start > from || entry->End() < to) continue;
      TweenNode& tween = *entry->tween;
      const double local = std::clamp(to - entry->start, 0.0, tween.RunLength());
      if (!tween.started || tween.elapsed == local) continue;
      tween.GoTo(local, runsBefore);
      if (Stopped()) return;
    }
  }
}

bool SequenceNode::TargetsAlive() const {
  return std::all_of(children_.begin(), children_.end(),
                     [](const Entry& entry) { return entry.tween->TargetsAlive(); });
}

}  // namespace pellora
