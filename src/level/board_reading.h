#pragma once

#include "tools/levels/level_spec.h"

namespace pellora {

class LevelManager;

// The level in play as the rules model reads it: each tile by the edges its tracks join, the
// balls in the level manager's order, the holes in its order. Read from the built level,
// whatever template it came from.
struct BoardReading {
  levels::LevelSpec level;
  // The place among the balls of the one the player drives; -1 for none.
  int playerBall = -1;
};

BoardReading ReadBoard(LevelManager& levels);

}  // namespace pellora
