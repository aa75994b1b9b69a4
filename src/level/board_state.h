#pragma once

#include <optional>
#include <vector>

#include "board/ball_state.h"
#include "platform/core/vector3.h"

namespace pellora {

// What undo keeps of a board: every ball's record and every hole's flag, in the level
// manager's order. Put back on a fresh instance of the same level, it is the board again.
struct BoardState {
  std::vector<BallData> balls;
  std::vector<bool> holes;
  // For each ball still falling into its hole (its record then holds where it rested before),
  // the point where it went in; empty, or empty entries, for balls at rest or settled.
  std::vector<std::optional<Vector3>> falling;
};

}  // namespace pellora
