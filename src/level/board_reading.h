#pragma once

#include "tools/levels/level_spec.h"

namespace pellora {

class LevelManager;

// The level in play as the rules model reads it: each tile by the edges its tracks join, the
// balls in the level manager's order with `playerBall` the one the player drives, the holes in
// its order. Read from the built level, whatever template it came from.
levels::LevelSpec ReadBoard(LevelManager& levels, int& playerBall);

}  // namespace pellora
