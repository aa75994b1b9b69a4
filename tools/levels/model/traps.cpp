/*
 * Measures how long a doomed board hides what it is. TrapsOf follows a line of play and, at each
 * board on it, hands the doomed swipes to TrapWalk, a depth-first search for the longest line that
 * repeats no board. One walk serves all of them, so its marks must be clear again between calls.
 */
#include "tools/levels/model/traps.h"

#include <algorithm>

namespace pellora::levels {
namespace {

class TrapWalk {
 public:
  explicit TrapWalk(const StateGraph& graph) : graph_(graph), onLine_(graph.nodes.size()) {}

  // The swipes the longest line from `board` takes to end, capped at `budget` + 1.
  int Longest(int board, int budget) {
    // Out of budget, the swipe that led here still counts as 1 in the caller, so a cap of 8 yields
    // at most 9, read as deeper than the cap.
    if (budget < 0) return 0;
    onLine_[static_cast<std::size_t>(board)] = 1;
    int longest = 0;
    for (const GraphMove& move : graph_.nodes[static_cast<std::size_t>(board)].moves) {
      if (move.outcome == MoveOutcome::Lost) longest = std::max(longest, 1);
      if (move.outcome == MoveOutcome::Endless || move.outcome == MoveOutcome::Unmodelled) longest = budget + 1;
      if (move.outcome != MoveOutcome::Rest || move.child < 0 || onLine_[static_cast<std::size_t>(move.child)]) {
        continue;
      }
      longest = std::max(longest, 1 + Longest(move.child, budget - 1));
      if (longest > budget) break;
    }
    // Unmarked on the way out, since another line may pass through this board; the early break
    // above also ends here.
    onLine_[static_cast<std::size_t>(board)] = 0;
    return std::min(longest, budget + 1);
  }

 private:
  const StateGraph& graph_;
  std::vector<std::uint8_t> onLine_;
};

}  // namespace

TrapShape TrapsOf(const StateGraph& graph, const std::vector<int>& toWin, const std::vector<Direction>& swipes) {
  TrapShape shape;
  if (graph.nodes.empty()) return shape;
  TrapWalk walk(graph);
  const auto doomed = [&](const GraphMove& move) {
    return move.outcome == MoveOutcome::Rest && move.child >= 0 && toWin[static_cast<std::size_t>(move.child)] < 0;
  };
  for (const GraphMove& move : graph.nodes.front().moves) shape.firstSwipeTraps += doomed(move) ? 1 : 0;
  int board = 0;
  for (const Direction swipe : swipes) {
    for (const GraphMove& move : graph.nodes[static_cast<std::size_t>(board)].moves) {
      if (doomed(move)) shape.depth = std::max(shape.depth, walk.Longest(move.child, TrapDepthCap));
    }
    const GraphMove& played = graph.nodes[static_cast<std::size_t>(board)].moves[static_cast<std::size_t>(swipe)];
    if (played.outcome != MoveOutcome::Rest || played.child < 0) break;
    board = played.child;
  }
  return shape;
}

}  // namespace pellora::levels
