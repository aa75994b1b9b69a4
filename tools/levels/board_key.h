#pragma once

#include <string>

#include "level/board_state.h"

namespace pellora::levels {

// Equal for boards the rules cannot tell apart: a resting ball by its point on the half-unit
// grid of edge midpoints, a ball in a hole only by being in one (it takes no further part).
std::string BoardKey(const BoardState& state);

}  // namespace pellora::levels
