#pragma once

#include <vector>

#include "tools/levels/model/state_graph.h"

namespace pellora::levels {

// How a level's traps show themselves to a player who falls in one.
struct TrapShape {
  // First swipes that come to rest on a board that can no longer be won: a loss that the
  // player cannot see for what it is.
  int firstSwipeTraps = 0;
  // From the boards of a line of play, the longest a player can go on in a trap it swiped into
  // before the trap shows: the swipes after it until every line ends in a loss, on a board where
  // no swipe changes anything, or back on a board of that line. TrapDepthCap + 1 for deeper.
  int depth = 0;
};

constexpr int TrapDepthCap = 8;

// Of the whole search `graph`, along `swipes` played from the start; `toWin` is SwipesToWin(graph).
TrapShape TrapsOf(const StateGraph& graph, const std::vector<int>& toWin, const std::vector<Direction>& swipes);

}  // namespace pellora::levels
