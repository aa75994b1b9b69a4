#include "platform/physics/touch_memory.h"

#include <algorithm>
#include <functional>

namespace pellora {
namespace {

bool KeyLess(const Collider* aLow, const Collider* aHigh, const Collider* bLow, const Collider* bHigh) {
  const std::less<const Collider*> less;
  if (aLow != bLow) return less(aLow, bLow);
  return less(aHigh, bHigh);
}

}  // namespace

TouchMemory::Pair TouchMemory::Make(Collider& a, Collider& b) {
  const bool aFirst = std::less<const Collider*>()(&a, &b);
  Collider& low = aFirst ? a : b;
  Collider& high = aFirst ? b : a;
  return {&low, &high, Ref<Collider>(&low), Ref<Collider>(&high)};
}

bool TouchMemory::Touch(Collider& a, Collider& b) {
  Pair pair = Make(a, b);
  const auto found = std::lower_bound(previous_.begin(), previous_.end(), pair, [](const Pair& x, const Pair& y) {
    return KeyLess(x.low, x.high, y.low, y.high);
  });
  const bool touchedBefore = found != previous_.end() && found->low == pair.low && found->high == pair.high &&
                             found->lowRef == pair.low && found->highRef == pair.high;
  current_.push_back(std::move(pair));
  return !touchedBefore;
}

void TouchMemory::EndStep() {
  std::sort(current_.begin(), current_.end(),
            [](const Pair& x, const Pair& y) { return KeyLess(x.low, x.high, y.low, y.high); });
  previous_.swap(current_);
  current_.clear();
}

}  // namespace pellora
