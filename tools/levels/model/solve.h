#pragma once

#include "tools/levels/model/board_model.h"
#include "tools/levels/model/state_graph.h"
#include "tools/levels/solution.h"

namespace pellora::levels {

// The whole search of a board with the rules model: the shortest solution, the boards reached,
// the traps, and the losing, endless and unmodelled moves.
Solution Solve(const BoardModel& model, const SolveLimits& limits = {});

// A shortest winning sequence of a search already made, the first found trying Up, Down, Left,
// Right in turn; empty when none wins.
std::vector<Direction> ShortestWin(const StateGraph& graph);

// The same read from a search already made.
Solution Summarise(const StateGraph& graph, const SolveLimits& limits = {});

}  // namespace pellora::levels
