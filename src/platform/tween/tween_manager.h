#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/tween/property_tween.h"
#include "platform/tween/tween.h"

namespace pellora {

class SequenceNode;
class Transform;

// Plays every tween and sequence, driven only by the frame time handed to Update. A tween starts
// on the first Update after it was made, reading its start value then unless it was given one;
// tweens made during an Update first run on the next. Tweens whose target has been destroyed
// stop without a word.
class TweenManager : public Object {
 public:
  TweenManager();
  ~TweenManager() override;

  // Local position of `target` to `end`; with `snapping` every value is rounded to whole units.
  Tween Move(Ref<Transform> target, Vector3 end, float duration, bool snapping = false);
  Tween Scale(Ref<Transform> target, Vector3 end, float duration);

  // A value of `target` (a colour's alpha, a count, a scroll position) to `end`, read through
  // the getter when the tween starts and written through the setter.
  template <TweenValue T>
  Tween To(Ref<Object> target, std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return Adopt(std::make_unique<PropertyTween<T>>(std::move(target), std::move(getter), std::move(setter),
                                                    std::nullopt, end, duration, false));
  }
  // The same from a given start value, whatever the value is when the tween starts.
  template <TweenValue T>
  Tween FromTo(Ref<Object> target, std::type_identity_t<std::function<void(T)>> setter, T start, T end,
               float duration) {
    return Adopt(std::make_unique<PropertyTween<T>>(std::move(target), std::function<T()>(), std::move(setter), start,
                                                    end, duration, false));
  }

  Sequence CreateSequence();

  // Advances every tween made before this call by `deltaTime` seconds, in the order they were made.
  void Update(float deltaTime);

  // Tweens and sequences still playing; tweens inside a sequence count as part of it.
  std::size_t RunningCount() const;

 private:
  friend class Tween;
  friend class Sequence;

  struct Slot {
    std::uint32_t generation = 1;
    TweenNode* node = nullptr;
  };

  // Holds work on the tweens: while any is under way, finished tweens are kept, not freed.
  class PlayScope {
   public:
    explicit PlayScope(TweenManager& manager) : manager_(manager) { ++manager_.playing_; }
    ~PlayScope();
    PlayScope(const PlayScope&) = delete;
    PlayScope& operator=(const PlayScope&) = delete;

   private:
    TweenManager& manager_;
  };

  Tween Adopt(std::unique_ptr<TweenNode> node);
  TweenId Register(TweenNode& node);
  TweenNode* Resolve(TweenId id) const;
  void Kill(TweenNode& root, bool complete);
  void SetLoops(TweenNode& node, int loops, LoopType type);
  // At `at` seconds, or after everything the sequence holds.
  void Insert(TweenId sequence, std::optional<double> at, const Tween& tween);
  void AppendInterval(TweenId sequence, double seconds);

  // Plays a root to `time`; completes it when it reaches its end.
  void Play(TweenNode& root, double time);
  // Moves a root, stopping it if a target is gone; true when it reached its end.
  bool Step(TweenNode& root, double time);
  void Complete(TweenNode& root);
  void Finish(TweenNode& root);
  // Makes every handle to the root and its tweens inactive.
  void Retire(TweenNode& root);
  void Release(TweenNode& node);
  void Collect();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // The tweens the manager plays itself, in the order they were made. A tween moved into a
  // sequence leaves an empty place until the next collection.
  std::vector<std::unique_ptr<TweenNode>> roots_;
  int playing_ = 0;
};

}  // namespace pellora
