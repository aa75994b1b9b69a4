#pragma once

#include <cstdint>
#include <random>

#include "tools/levels/level_spec.h"

namespace pellora::levels {

// What a random board is made of.
struct GeneratorShape {
  int columns = 4;
  int rows = 5;
  int balls = 2;
  int holes = 2;
  // Chance that a tile is left out, that two neighbouring tiles are joined, and that a track
  // runs out over the board's border or an empty place.
  double gapChance = 0.1;
  double joinChance = 0.6;
  double stubChance = 0.15;
};

// Random track layouts, balls and holes; a layout is always valid, whether it can be won is
// the solver's to say. The same seed gives the same boards.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  LevelSpec Next(const GeneratorShape& shape);

 private:
  std::mt19937_64 random_;
};

}  // namespace pellora::levels
