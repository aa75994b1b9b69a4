/*
 * Builds the rules model of a level, explores the boards reachable from its start, and shares that
 * one graph between the measures that need it. The solution and the stray tiles are filled in for
 * whatever the search found. The measures after them need a solvable level and a complete search,
 * so Assess returns early otherwise. Hints and the shortest solution are replayed swipe by swipe
 * through the model, not read off the graph.
 */
#include "tools/levels/model/assessment.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "tools/levels/model/idle_balls.h"
#include "tools/levels/model/needed_balls.h"
#include "tools/levels/model/solve.h"

namespace pellora::levels {
namespace {

// Both ends count, so tiles at -1 and 2 span 2 - (-1) + 1 = 4, gaps included. With no tiles the
// two extremes are never subtracted, which would overflow.
int Span(const LevelSpec& level, int TileSpec::*axis) {
  int low = INT_MAX;
  int high = INT_MIN;
  for (const TileSpec& tile : level.tiles) {
    low = std::min(low, tile.*axis);
    high = std::max(high, tile.*axis);
  }
  return level.tiles.empty() ? 0 : high - low + 1;
}

// Refused swipes are passed over, as the game passes them over.
bool Wins(const BoardModel& model, const std::vector<Direction>& swipes) {
  ModelState board = model.Start();
  for (std::size_t i = 0; i < swipes.size(); ++i) {
    const ModelMove move = model.Play(board, swipes[i]);
    // A win counts only on the last swipe: five hints that already win on the third give false.
    if (move.outcome == MoveOutcome::Won) return i + 1 == swipes.size();
    if (move.outcome != MoveOutcome::Rest && move.outcome != MoveOutcome::Refused) return false;
    board = move.next;
  }
  return false;
}

}  // namespace

int Pushes(const BoardModel& model, const std::vector<Direction>& swipes) {
  int pushes = 0;
  ModelState board = model.Start();
  for (const Direction swipe : swipes) {
    const ModelMove move = model.Play(board, swipe);
    // Counts swipes, not strikes: a swipe that sets off three balls in turn adds 1.
    pushes += move.strikes > 0 ? 1 : 0;
    board = move.next;
  }
  return pushes;
}

std::uint64_t TilesRolled(const StateGraph& graph) {
  std::uint64_t rolled = 0;
  for (const GraphNode& node : graph.nodes) {
    for (const GraphMove& move : node.moves) rolled |= move.tiles;
  }
  return rolled;
}

int Columns(const LevelSpec& level) { return Span(level, &TileSpec::x); }
int Rows(const LevelSpec& level) { return Span(level, &TileSpec::z); }

std::optional<Assessment> Assess(const LevelSpec& level, std::string& error, const AssessLimits& limits) {
  const std::optional<BoardModel> model = BoardModel::Build(level, error);
  if (!model) return std::nullopt;
  Assessment assessment;
  for (const TileSpec& tile : level.tiles) {
    // A tile with one segment is neither a crossing nor a junction.
    if (tile.segments.size() < 2) continue;
    const bool turns = !IsStraight(tile.segments[0]) || !IsStraight(tile.segments[1]);
    (turns ? assessment.junctions : assessment.crossings) += 1;
  }
  ExploreLimits explore;
  explore.maxStates = limits.maxStates;
  const StateGraph graph = Explore(*model, explore);
  assessment.solution = Summarise(graph);
  assessment.strayTiles = model->TileCount() - std::popcount(TilesRolled(graph));
  const Solution& solution = assessment.solution;
  // The fields set below keep their defaults on this return, so 0 pushes means something only when
  // the solution is solvable and complete.
  if (!solution.solvable || !solution.complete) return assessment;
  assessment.pushes = Pushes(*model, solution.swipes);
  assessment.hintsShortest = level.hints.size() <= solution.swipes.size() && Wins(*model, level.hints);
  if (limits.effort) assessment.effort = MeasureEffort(graph);
  if (limits.idleBalls) assessment.idleBalls = IdleBalls(level, graph);
  if (limits.mistakes) assessment.mistakes = MeasureMistakes(graph);
  if (limits.removableBalls) assessment.removableBalls = RemovableBalls(level, limits.maxStates);
  const std::vector<int> toWin = SwipesToWin(graph);
  assessment.hintLine = ShapeOf(graph, toWin, level.hints);
  assessment.traps = TrapsOf(graph, toWin, level.hints);
  assessment.shortestCount = ShortestSolutions(graph, toWin);
  return assessment;
}

}  // namespace pellora::levels
