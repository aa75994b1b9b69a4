#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_node.h"

namespace pellora {

// A timeline of property tweens, each placed at a start time; they may overlap. The sequence
// plays its timeline linearly unless given an ease, and loops as a whole.
class SequenceNode final : public TweenNode {
 public:
  SequenceNode() : TweenNode(0.0f, Ease::Linear) {}

  // Places `tween` to start `at` seconds into the timeline; the sequence grows to hold it.
  void Insert(double at, std::unique_ptr<TweenNode> tween);
  void AppendInterval(double seconds) { duration += seconds; }

  bool GoTo(double time, int runsBefore) override;
  bool TargetsAlive() const override;

  template <typename Visit>
  void ForEachChild(Visit&& visit) const {
    for (const Entry& entry : children_) visit(*entry.tween);
  }

 private:
  struct Entry {
    double start = 0.0;
    std::unique_ptr<TweenNode> tween;
    double End() const { return start + tween->RunLength(); }
  };

  // Where on the timeline the sequence stands at this point of its loops.
  double TimelineAt(LoopPoint point) const { return duration * Progress(point); }
  int RunsBefore(int loop) const { return loopType == LoopType::Incremental ? loop : 0; }
  // Moves the timeline from where it stands to `to`, playing every tween whose span the move
  // touches: in timeline order going forward, in reverse order going back.
  void MoveTimeline(double to, int runsBefore);

  std::vector<Entry> children_;
  double position_ = 0.0;
};

}  // namespace pellora
