#pragma once

#include <vector>

#include "tools/levels/level_spec.h"
#include "tools/levels/model/state_graph.h"

namespace pellora::levels {

// The balls besides the player's that do not matter: no shortest solution moves them, and the
// level without them has a shortest solution of the same length and as many boards. By their
// place in the level's balls. `graph` is the whole search of `level`.
std::vector<int> IdleBalls(const LevelSpec& level, const StateGraph& graph);

// The balls that some shortest solution sets rolling, as a mask of their places.
std::uint32_t BallsMovedOnShortest(const StateGraph& graph);

}  // namespace pellora::levels
