#pragma once

#include <vector>

#include "tools/levels/model/state_graph.h"

namespace pellora::levels {

// Where a line of play through a level asks something of the player.
struct SolutionShape {
  // Boards of the line where two or more swipes keep a win possible: real decisions.
  int decisions = 0;
  // Swipes of the line made where only one swipe changed the board without losing at once.
  int forced = 0;
  // Swipes of the line; 0 when it does not win.
  int swipes = 0;
};

// `swipes` played from the start of the whole search `graph`; `toWin` is SwipesToWin(graph).
SolutionShape ShapeOf(const StateGraph& graph, const std::vector<int>& toWin, const std::vector<Direction>& swipes);

// The distinct swipe sequences that win in the fewest swipes, up to `cap`.
long ShortestSolutions(const StateGraph& graph, const std::vector<int>& toWin, long cap = 1000);

}  // namespace pellora::levels
