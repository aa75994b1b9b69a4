#pragma once

#include <vector>

#include "board/ball_state.h"

namespace pellora {

// What undo keeps of a board: every ball's record and every hole's flag, in the level
// manager's order. Put back on a fresh instance of the same level, it is the board again.
struct BoardState {
  std::vector<BallData> balls;
  std::vector<bool> holes;
};

}  // namespace pellora
