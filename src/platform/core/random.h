#pragma once

#include <cstdint>

namespace pellora {

// The framework's random-number generator: seedable, and the same sequence on every host
// (the standard distributions are not, so the draws are our own).
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  // A uniform whole number in [low, high); low when the range is empty.
  int Range(int low, int high);
  // A uniform float in [0, 1).
  float Value();

 private:
  std::uint64_t Next();

  std::uint64_t state_ = 0;
};

}  // namespace pellora
