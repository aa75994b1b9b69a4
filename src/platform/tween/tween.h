#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace pellora {

class TweenManager;
class TweenNode;

// Names one tween across its life: a slot of the manager and the generation it had then.
struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

// A handle to a tween or a sequence. Safe to keep: once the tween has completed, been killed or
// lost its target, or its manager is gone, the handle is inactive and every call on it does
// nothing. A tween placed in a sequence belongs to it: its handle stands for the sequence's
// life, and killing it kills the sequence.
class Tween {
 public:
  Tween() = default;

  bool Active() const;
  // One loop, in seconds; 0 for an inactive handle.
  float Duration() const;
  // Stops the tween where it is. With `complete` it first jumps to its end (the end of the
  // current loop when the loops are endless) and calls its completion callback.
  void Kill(bool complete = false);

  Tween& SetEase(Ease ease);
  // Before the tween first runs, and before it is placed in a sequence. -1 loops without end;
  // 0 plays once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> callback);
  // After every move of the tween, once its values are written.
  Tween& OnUpdate(std::function<void()> callback);

 protected:
  friend class TweenManager;
  Tween(TweenManager& manager, TweenId id);
  TweenNode* Node() const;

  Ref<TweenManager> manager_;
  TweenId id_;
};

// A handle to a sequence. Tweens go into it before it first runs; a tween placed in it must not
// have run on its own yet, must be a property tween (not a sequence) and must not loop without
// end.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything the sequence holds, intervals included.
  Sequence& Append(const Tween& tween);
  // At `time` seconds from the start; it may overlap what is there.
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);

 private:
  friend class TweenManager;
  using Tween::Tween;
};

}  // namespace pellora
