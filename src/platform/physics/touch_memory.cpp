/*
 * Tells new touches from old ones by looking each pair up among those Release set free, then folds
 * the step's pairs back into the kept list. A step runs Release, then Touch for the pairs found
 * touching, then EndStep. The search and the merge both rely on lists sorted by address.
 */
#include "platform/physics/touch_memory.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace pellora {

bool TouchMemory::Less(const Pair& x, const Pair& y) {
  const std::less<const Collider*> less;
  if (x.low != y.low) return less(x.low, y.low);
  return less(x.high, y.high);
}

// Ordering by address makes (a, b) and (b, a) the same pair; the entries swap along with the
// colliders.
bool TouchMemory::Touch(Collider& a, std::size_t aEntry, Collider& b, std::size_t bEntry) {
  const bool aFirst = std::less<const Collider*>()(&a, &b);
  Collider& low = aFirst ? a : b;
  Collider& high = aFirst ? b : a;
  Pair pair{&low, &high, Ref<Collider>(&low), Ref<Collider>(&high), aFirst ? aEntry : bEntry, aFirst ? bEntry : aEntry};
  // Release walks pairs_ in order, so released_ is already sorted as this search needs.
  const auto found = std::lower_bound(released_.begin(), released_.end(), pair, Less);
  const bool touchedBefore = found != released_.end() && found->low == pair.low && found->high == pair.high &&
                             found->lowRef == pair.low && found->highRef == pair.high;
  touched_.push_back(std::move(pair));
  return !touchedBefore;
}

void TouchMemory::EndStep() {
  released_.clear();
  // Most steps touch nothing new: the kept pairs are already in order.
  if (touched_.empty()) return;
  std::sort(touched_.begin(), touched_.end(), Less);
  merged_.clear();
  std::merge(std::make_move_iterator(pairs_.begin()), std::make_move_iterator(pairs_.end()),
             std::make_move_iterator(touched_.begin()), std::make_move_iterator(touched_.end()),
             std::back_inserter(merged_), Less);
  pairs_.swap(merged_);
  merged_.clear();
  touched_.clear();
}

}  // namespace pellora
