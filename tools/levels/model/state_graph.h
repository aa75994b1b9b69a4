#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/levels/model/board_model.h"

namespace pellora::levels {

struct GraphMove {
  MoveOutcome outcome = MoveOutcome::Refused;
  Loss loss = Loss::None;
  // The board a resting move leads to; -1 for any other outcome, and for one past the limits.
  int child = -1;
  int lostBall = -1;
  std::uint32_t moved = 0;
  std::uint64_t tiles = 0;
  int strikes = 0;
};

struct GraphNode {
  ModelState board;
  int parent = -1;
  Direction via = Direction::Up;
  int depth = 0;
  // False for a board found but not searched from, at the depth or state limit.
  bool expanded = false;
  std::array<GraphMove, 4> moves;
};

struct ExploreLimits {
  int maxStates = 200000;
  // Boards deeper than this are found but not searched from.
  int maxDepth = 1 << 30;
  // Ends the search at the first move that never comes to rest or that the model cannot tell.
  bool stopAtEndless = false;
};

// Every board the swipes reach from the start, breadth first, each searched with Up, Down, Left
// and Right in turn, so that a board's parent chain is a shortest way to it.
struct StateGraph {
  std::vector<GraphNode> nodes;
  // Every board found was searched from.
  bool complete = true;
};

StateGraph Explore(const BoardModel& model, const ExploreLimits& limits = {});

// The swipes from the start to board `node`.
std::vector<Direction> PathTo(const StateGraph& graph, int node);

// For each board, the fewest swipes that still win from it; -1 where none does.
std::vector<int> SwipesToWin(const StateGraph& graph);

}  // namespace pellora::levels
