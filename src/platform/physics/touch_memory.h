#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace pellora {

// The collider pairs that touch, so that only new touches are reported. A pair neither of whose
// shapes changed keeps its answer without a test; the others are released at the start of a
// step and asked again. Pairs are held through weak handles: a pair whose collider has gone
// matches nothing, even if a new collider now lives at the same address.
class TouchMemory {
 public:
  // Releases the pairs with a side that `changed(entry)` names; the world's entries are the
  // places it gave to Touch.
  template <typename Changed>
  void Release(Changed changed) {
    released_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
      Pair& pair = pairs_[i];
      if (changed(pair.lowEntry) || changed(pair.highEntry)) {
        released_.push_back(std::move(pair));
      } else {
        // Never onto itself: a weak handle moved onto itself is left empty.
        if (kept != i) pairs_[kept] = std::move(pair);
        ++kept;
      }
    }
    pairs_.resize(kept);
  }
  // Records that the two, at these places of the world's entries, touch in this step; true
  // when they did not touch before. Only released pairs and new ones may be recorded, each
  // once a step.
  bool Touch(Collider& a, std::size_t aEntry, Collider& b, std::size_t bEntry);
  // The pairs recorded since Release join the kept ones; the released ones not recorded are
  // forgotten.
  void EndStep();

 private:
  struct Pair {
    // Ordered by address for the search only; reports follow the world's own order.
    const Collider* low = nullptr;
    const Collider* high = nullptr;
    Ref<Collider> lowRef;
    Ref<Collider> highRef;
    std::size_t lowEntry = 0;
    std::size_t highEntry = 0;
  };
  static bool Less(const Pair& x, const Pair& y);

  // Each sorted by address, except `touched_` until EndStep.
  std::vector<Pair> pairs_;
  std::vector<Pair> released_;
  std::vector<Pair> touched_;
  std::vector<Pair> merged_;
};

}  // namespace pellora
