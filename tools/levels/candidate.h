#pragma once

#include <cstddef>

#include "tools/levels/level_spec.h"

namespace pellora::levels {

// A winnable board the generator may ship, with what the rules model found in it. Its hints
// are a shortest solution.
struct Candidate {
  LevelSpec level;
  int boards = 0;
  int pushes = 0;
  double effort = 0.0;
  // The climb that found it.
  int climb = -1;

  std::size_t Swipes() const { return level.hints.size(); }
};

}  // namespace pellora::levels
