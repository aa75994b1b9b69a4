#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace pellora {

// The collider pairs that touched in the last step, so that only new touches are reported.
// Pairs are held through weak handles: a pair whose collider has gone matches nothing, even
// if a new collider now lives at the same address.
class TouchMemory {
 public:
  // Records that the two touch in this step, in either order; true when they did not touch in
  // the previous step.
  bool Touch(Collider& a, Collider& b);
  // The pairs recorded in this step become the previous step's; the others are forgotten.
  void EndStep();

 private:
  struct Pair {
    // Ordered by address for the search only; reports follow the world's own order.
    const Collider* low = nullptr;
    const Collider* high = nullptr;
    Ref<Collider> lowRef;
    Ref<Collider> highRef;
  };
  static Pair Make(Collider& a, Collider& b);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
};

}  // namespace pellora
