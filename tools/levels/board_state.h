#pragma once

#include <string>
#include <vector>

#include "board/ball_state.h"

namespace pellora::levels {

// What undo keeps of a board: every ball's record and every hole's flag, in the level
// manager's order.
struct BoardState {
  std::vector<BallData> balls;
  std::vector<bool> holes;
};

// Equal for boards the rules cannot tell apart: a resting ball by its point on the half-unit
// grid of edge midpoints, a ball in a hole only by being in one (it takes no further part).
std::string BoardKey(const BoardState& state);

}  // namespace pellora::levels
