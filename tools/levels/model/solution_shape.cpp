/*
 * Reads a finished search in two ways: along a given line of play, to count its forced swipes and
 * real decisions, and over the whole graph, to count the shortest wins. Both start from node 0 and
 * lean on `toWin`, indexed like the graph's nodes, with a negative entry for a doomed board.
 */
#include "tools/levels/model/solution_shape.h"

#include <algorithm>

namespace pellora::levels {
namespace {

bool ChangesBoard(const GraphMove& move, int from) {
  return move.outcome == MoveOutcome::Won || (move.outcome == MoveOutcome::Rest && move.child != from);
}

bool KeepsWin(const GraphMove& move, int from, const std::vector<int>& toWin) {
  return move.outcome == MoveOutcome::Won || (move.outcome == MoveOutcome::Rest && move.child >= 0 &&
                                              move.child != from && toWin[static_cast<std::size_t>(move.child)] >= 0);
}

}  // namespace

SolutionShape ShapeOf(const StateGraph& graph, const std::vector<int>& toWin, const std::vector<Direction>& swipes) {
  SolutionShape shape;
  if (graph.nodes.empty()) return shape;
  int board = 0;
  for (std::size_t i = 0; i < swipes.size(); ++i) {
    const GraphNode& node = graph.nodes[static_cast<std::size_t>(board)];
    int legal = 0;
    int keeping = 0;
    for (const GraphMove& move : node.moves) {
      legal += ChangesBoard(move, board) ? 1 : 0;
      keeping += KeepsWin(move, board, toWin) ? 1 : 0;
    }
    shape.forced += legal == 1 ? 1 : 0;
    shape.decisions += keeping >= 2 ? 1 : 0;
    const GraphMove& played = node.moves[static_cast<std::size_t>(swipes[i])];
    if (played.outcome == MoveOutcome::Won) {
      // A win before the last swipe leaves `swipes` at 0, which clears the whole shape below.
      if (i + 1 == swipes.size()) shape.swipes = static_cast<int>(swipes.size());
      break;
    }
    if (played.child < 0) break;
    board = played.child;
  }
  if (shape.swipes == 0) shape = {};
  return shape;
}

long ShortestSolutions(const StateGraph& graph, const std::vector<int>& toWin, long cap) {
  if (graph.nodes.empty() || toWin.front() < 0) return 0;
  const int shortest = toWin.front();
  // Breadth first, the nodes are in order of depth, and a shortest win passes only through boards
  // at their own depth.
  std::vector<long> ways(graph.nodes.size(), 0);
  ways.front() = 1;
  long wins = 0;
  for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
    const GraphNode& node = graph.nodes[n];
    if (ways[n] == 0 || node.depth >= shortest) continue;
    for (const GraphMove& move : node.moves) {
      if (move.outcome == MoveOutcome::Won && node.depth + 1 == shortest) wins = std::min(cap, wins + ways[n]);
      if (move.outcome != MoveOutcome::Rest || move.child < 0) continue;
      const std::size_t child = static_cast<std::size_t>(move.child);
      // Only a child one deeper and one nearer the win is on a shortest line: with a shortest win
      // of 5, a board at depth 2 passes its count to children at depth 3 that win in 2.
      if (graph.nodes[child].depth == node.depth + 1 && toWin[child] == shortest - node.depth - 1) {
        // Lines that meet on a board add up, 2 and 3 making 5; capping each sum keeps it from
        // overflowing.
        ways[child] = std::min(cap, ways[child] + ways[n]);
      }
    }
  }
  return wins;
}

}  // namespace pellora::levels
