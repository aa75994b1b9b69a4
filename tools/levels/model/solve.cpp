/*
 * Boils a searched graph down to a Solution: counts and sample swipe sequences for the bad
 * outcomes, a shortest win, and the number of boards that no swipes win from. Solve explores the
 * model and hands the graph to Summarise, which can also be given a graph made earlier. Sequences
 * are rebuilt from a board's parent chain with the deciding swipe added at the end.
 */
#include "tools/levels/model/solve.h"

namespace pellora::levels {
namespace {

constexpr auto AllDirections = AllValues<Direction>();

std::vector<Direction> Then(std::vector<Direction> swipes, Direction last) {
  swipes.push_back(last);
  return swipes;
}

}  // namespace

std::vector<Direction> ShortestWin(const StateGraph& graph) {
  for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
    for (const Direction direction : AllDirections) {
      // Breadth first: the first win found is a shortest one.
      if (graph.nodes[n].moves[static_cast<std::size_t>(direction)].outcome == MoveOutcome::Won) {
        return Then(PathTo(graph, static_cast<int>(n)), direction);
      }
    }
  }
  return {};
}

Solution Summarise(const StateGraph& graph, const SolveLimits& limits) {
  Solution solution;
  solution.complete = graph.complete;
  solution.states = static_cast<int>(graph.nodes.size());
  for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
    const GraphNode& node = graph.nodes[n];
    for (const Direction direction : AllDirections) {
      const GraphMove& move = node.moves[static_cast<std::size_t>(direction)];
      // Board 0 is the start, so these are the outcomes of the level's opening swipes.
      if (n == 0) solution.firstMoves.push_back({direction, move.outcome});
      switch (move.outcome) {
        case MoveOutcome::Won:
          solution.solvable = true;
          break;
        case MoveOutcome::Lost:
          ++solution.losingCount;
          // Only the stored sequences stop at keepLosing: 40 losing moves with a limit of 10 give
          // a count of 40 and 10 sequences.
          if (solution.losing.size() < limits.keepLosing) {
            solution.losing.push_back(
                {Then(PathTo(graph, static_cast<int>(n)), direction), LossText(move.loss, move.lostBall)});
          }
          break;
        case MoveOutcome::Endless:
          ++solution.endlessCount;
          if (solution.endless.size() < limits.keepLosing) {
            solution.endless.push_back(Then(PathTo(graph, static_cast<int>(n)), direction));
          }
          break;
        case MoveOutcome::Unmodelled:
          ++solution.unmodelledCount;
          if (solution.unmodelled.size() < limits.keepLosing) {
            solution.unmodelled.push_back(Then(PathTo(graph, static_cast<int>(n)), direction));
          }
          break;
        case MoveOutcome::Refused:
        case MoveOutcome::Rest:
          break;
      }
    }
  }
  solution.swipes = ShortestWin(graph);
  // In an incomplete search, -1 can also mean that the win lies beyond the boards searched.
  for (const int swipes : SwipesToWin(graph)) solution.deadStates += swipes < 0 ? 1 : 0;
  return solution;
}

Solution Solve(const BoardModel& model, const SolveLimits& limits) {
  return Summarise(Explore(model, {limits.maxStates, 1 << 30, limits.stopAtEndless}), limits);
}

}  // namespace pellora::levels
