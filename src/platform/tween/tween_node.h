#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace pellora {

// One animation the tween manager plays: a property tween or a sequence of them. This base
// keeps the timing (length, loops, easing) and the callbacks; a subclass animates. Only the
// manager and its handles touch it.
class TweenNode {
 public:
  TweenNode(float duration, Ease ease);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // Moves the animation to `time` seconds into its whole run, 0 to RunLength(); property
  // tweens take their start values on the first move. `runsBefore` is the number of whole
  // runs an incremental sequence has already added to this tween's values. True when this
  // move reached the end of the run.
  virtual bool GoTo(double time, int runsBefore) = 0;
  virtual bool TargetsAlive() const = 0;

  // Seconds of all loops; infinite when the loops are endless.
  double RunLength() const;
  bool Endless() const { return loops < 0; }
  int LoopAt(double time) const { return Split(time).loop; }
  // The sequence that plays this tween, or this node itself.
  TweenNode& Root() { return parent != nullptr ? *parent : *this; }
  // Killed, completed or without a target: the rest of this frame's work on it is skipped.
  bool Stopped() { return Root().retired || Root().targetLost; }

  // One loop, in seconds.
  double duration = 0.0;
  // -1: endless.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = DefaultEase;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  TweenNode* parent = nullptr;
  std::uint32_t slot = 0;
  // Seconds played of the whole run.
  double elapsed = 0.0;
  bool started = false;

  // Set on the root while the manager plays it.
  bool retired = false;
  bool targetLost = false;
  bool completeRequested = false;
  int busy = 0;

 protected:
  struct LoopPoint {
    int loop = 0;
    double local = 0.0;
  };

  LoopPoint Split(double time) const;
  // Eased progress through the loop, backwards in the odd loops of a yoyo.
  float Progress(LoopPoint point) const;
  // Progress plus the whole changes earlier incremental loops have added.
  float Units(LoopPoint point) const;
  // True when moving to `time` finishes a run that was not finished before.
  bool Finishes(double time) const;
  void RaiseUpdate() const;
};

}  // namespace pellora
