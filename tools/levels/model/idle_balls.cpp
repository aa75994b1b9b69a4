/*
 * Finds the balls a level could do without: it gathers the balls set rolling on shortest solutions
 * from the searched graph, then takes each other ball but the player's out in turn and solves the
 * smaller level to compare.
 */
#include "tools/levels/model/idle_balls.h"

#include <optional>
#include <string>

#include "tools/levels/model/solve.h"

namespace pellora::levels {

std::uint32_t BallsMovedOnShortest(const StateGraph& graph) {
  const std::vector<int> toWin = SwipesToWin(graph);
  if (graph.nodes.empty() || toWin.front() < 0) return 0;
  const int shortest = toWin.front();
  std::uint32_t moved = 0;
  for (const GraphNode& node : graph.nodes) {
    for (const GraphMove& move : node.moves) {
      // On a shortest solution: it wins on the last swipe, or leads to a board as far from a win
      // as the swipes left.
      const bool wins = move.outcome == MoveOutcome::Won && node.depth + 1 == shortest;
      // With a shortest win of 5, a move from depth 2 counts when its child is 2 swipes from
      // winning: 2 + 1 + 2 = 5.
      const bool onward = move.child >= 0 && toWin[static_cast<std::size_t>(move.child)] >= 0 &&
                          node.depth + 1 + toWin[static_cast<std::size_t>(move.child)] == shortest;
      if (wins || onward) moved |= move.moved;
    }
  }
  return moved;
}

std::vector<int> IdleBalls(const LevelSpec& level, const StateGraph& graph) {
  const std::vector<int> toWin = SwipesToWin(graph);
  if (graph.nodes.empty() || toWin.front() < 0) return {};
  const std::uint32_t moved = BallsMovedOnShortest(graph);
  std::vector<int> idle;
  for (std::size_t b = 1; b < level.balls.size(); ++b) {
    if ((moved >> b) & 1u) continue;
    LevelSpec without = level;
    without.balls.erase(without.balls.begin() + static_cast<std::ptrdiff_t>(b));
    std::string error;
    const std::optional<BoardModel> model = BoardModel::Build(without, error);
    if (!model) continue;
    // The cap leaves room to search more boards than the graph holds, 56 for 10; a search that
    // reaches it fails the equal-states test below.
    const Solution solution = Solve(*model, {static_cast<int>(graph.nodes.size()) * 4 + 16, 0, false});
    if (solution.solvable && static_cast<int>(solution.swipes.size()) == toWin.front() &&
        solution.states == static_cast<int>(graph.nodes.size())) {
      idle.push_back(static_cast<int>(b));
    }
  }
  return idle;
}

}  // namespace pellora::levels
