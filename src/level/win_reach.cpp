#include "level/win_reach.h"

#include <cmath>
#include <deque>
#include <utility>

#include "tools/levels/model/state_graph.h"

namespace pellora {
namespace {

using levels::GridPoint;
using levels::ModelState;
using levels::MoveOutcome;

std::uint32_t Key(GridPoint p) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x2)) << 16 | static_cast<std::uint16_t>(p.z2);
}

// A board from which a win may still come: a winning move, a move only the engine can tell, or
// a board the search stopped at, and every board that leads to one of those. Worked backwards
// from them over the graph's moves, so each board is visited once.
std::vector<bool> MayWin(const levels::StateGraph& graph) {
  const std::size_t count = graph.nodes.size();
  std::vector<std::vector<int>> parents(count);
  std::vector<bool> mayWin(count, false);
  std::deque<int> open;
  for (std::size_t n = 0; n < count; ++n) {
    const levels::GraphNode& node = graph.nodes[n];
    bool seed = !node.expanded;
    for (const levels::GraphMove& move : node.moves) {
      if (move.outcome == MoveOutcome::Won || move.outcome == MoveOutcome::Unmodelled ||
          move.outcome == MoveOutcome::Endless || (move.outcome == MoveOutcome::Rest && move.child < 0)) {
        seed = true;
      }
      if (move.child >= 0) parents[static_cast<std::size_t>(move.child)].push_back(static_cast<int>(n));
    }
    if (seed) {
      mayWin[n] = true;
      open.push_back(static_cast<int>(n));
    }
  }
  while (!open.empty()) {
    const int n = open.front();
    open.pop_front();
    for (const int parent : parents[static_cast<std::size_t>(n)]) {
      if (mayWin[static_cast<std::size_t>(parent)]) continue;
      mayWin[static_cast<std::size_t>(parent)] = true;
      open.push_back(parent);
    }
  }
  return mayWin;
}

}  // namespace

std::optional<WinReach> WinReach::Work(levels::LevelSpec level, int playerBall, std::string& error) {
  const int balls = static_cast<int>(level.balls.size());
  if (playerBall < 0 || playerBall >= balls) {
    error = "the level has no player ball";
    return std::nullopt;
  }
  WinReach reach;
  // The model drives its first ball; the others keep their order behind it.
  std::swap(level.balls[0], level.balls[static_cast<std::size_t>(playerBall)]);
  for (int i = 0; i < balls; ++i) reach.modelBall_.push_back(i == playerBall ? 0 : i == 0 ? playerBall : i);

  const std::optional<levels::BoardModel> model = levels::BoardModel::Build(level, error);
  if (!model) return std::nullopt;
  const levels::StateGraph graph = levels::Explore(*model);
  const std::vector<bool> mayWin = MayWin(graph);
  reach.mayWin_.reserve(graph.nodes.size());
  for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
    const ModelState& board = graph.nodes[n].board;
    reach.mayWin_.emplace(board, mayWin[n]);
    for (const std::uint8_t at : board.at) {
      if (at != ModelState::InHole) reach.pointAt_.emplace(Key(model->Point(at)), at);
    }
  }
  return reach;
}

std::optional<ModelState> WinReach::ToModel(const BoardState& board) const {
  if (board.balls.size() != modelBall_.size()) return std::nullopt;
  ModelState state;
  for (std::size_t i = 0; i < board.balls.size(); ++i) {
    const BallData& ball = board.balls[i];
    std::uint8_t at = ModelState::InHole;
    if (!ball.hasIntoHole) {
      const GridPoint p{static_cast<int>(std::lround(ball.curPos.x * 2.0f)),
                        static_cast<int>(std::lround(ball.curPos.z * 2.0f))};
      const auto found = pointAt_.find(Key(p));
      if (found == pointAt_.end()) return std::nullopt;
      at = found->second;
    }
    state.at[static_cast<std::size_t>(modelBall_[i])] = at;
  }
  for (std::size_t h = 0; h < board.holes.size(); ++h) {
    if (board.holes[h]) state.holes |= 1u << h;
  }
  return state;
}

bool WinReach::IsDoomed(const BoardState& board) const {
  const std::optional<ModelState> state = ToModel(board);
  if (!state) return false;
  const auto found = mayWin_.find(*state);
  return found != mayWin_.end() && !found->second;
}

}  // namespace pellora
