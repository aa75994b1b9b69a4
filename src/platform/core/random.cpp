#include "platform/core/random.h"

namespace pellora {

void Random::Seed(std::uint64_t seed) { state_ = seed; }

// splitmix64: tiny, fast, and passes the statistical batteries a game needs.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  // Reject the top sliver so that every value is equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }

}  // namespace pellora
