/*
 * Plays the same swipes in the rules model and in the running engine and records where they
 * differ. Mapping first pairs the engine's balls and holes with the model's by position; every
 * later step relies on those pairs. CheckAgainstEngine then takes the boards found by Explore,
 * translates each into an engine state, and plays every direction from it on both sides. Both
 * results become a Seen, whose texts are written in the model's order so that they can be compared
 * directly.
 */
#include "tools/levels/engine_check.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "board/hole.h"
#include "level/level_manager.h"
#include "tools/levels/model/state_graph.h"
#include "tools/levels/solution.h"

namespace pellora::levels {
namespace {

constexpr auto AllDirections = AllValues<Direction>();

// Grid points hold doubled coordinates, so that half units stay whole numbers: x2 = 3 is x = 1.5.
// The height is always 0.
Vector3 World(GridPoint p) { return {static_cast<float>(p.x2) * 0.5f, 0.0f, static_cast<float>(p.z2) * 0.5f}; }

std::optional<GridPoint> OnGrid(Vector3 position) {
  const GridPoint p{static_cast<int>(std::lround(position.x * 2.0f)), static_cast<int>(std::lround(position.z * 2.0f))};
  if (Vector3::Distance(position, World(p)) >= 0.01f) return std::nullopt;
  return p;
}

std::string Place(GridPoint p) {
  std::ostringstream out;
  out << '(' << p.x2 / 2.0 << ", " << p.z2 / 2.0 << ')';
  return out.str();
}

// A board as both sides describe it: each ball, the player's first, by its point or its hole,
// then each hole's flag.
struct Seen {
  // The board is filled in only when the move comes to rest, and the engine's reason only when it
  // is lost. Equality compares the fields as they stand, so both sides must fill them by the same
  // rule.
  MoveOutcome outcome = MoveOutcome::Refused;
  std::string why;
  std::string board;
  bool operator==(const Seen&) const = default;
};

std::string Text(const Seen& seen) {
  std::string text = OutcomeName(seen.outcome);
  if (!seen.why.empty()) text += " (" + seen.why + ")";
  if (!seen.board.empty()) text += ": " + seen.board;
  return text;
}

// How the engine's balls and holes, in the level manager's order, stand for the model's.
class Mapping {
 public:
  // Must succeed before the other methods are used, as it fills balls_ and holes_. The rig has to
  // stand at its start board, because the captured positions are looked up in model.Start().
  bool Match(LevelRig& rig, const BoardModel& model, std::string& error) {
    const BoardState start = rig.Capture();
    const LevelManager& levels = rig.Levels();
    if (start.balls.size() != static_cast<std::size_t>(model.Balls()) ||
        start.holes.size() != static_cast<std::size_t>(model.HoleCount())) {
      error = "the engine holds " + std::to_string(start.balls.size()) + " balls and " +
              std::to_string(start.holes.size()) + " holes, the model " + std::to_string(model.Balls()) + " and " +
              std::to_string(model.HoleCount());
      return false;
    }
    for (const BallData& ball : start.balls) {
      const std::optional<GridPoint> at = OnGrid(ball.curPos);
      int found = -1;
      // A ball off the grid skips the loop and ends in the error below.
      for (int b = 0; b < model.Balls() && at; ++b) {
        if (model.Point(model.Start().at[static_cast<std::size_t>(b)]) == *at) found = b;
      }
      if (found < 0) {
        error = "no ball of the model stands where the engine's does";
        return false;
      }
      balls_.push_back(found);
    }
    const std::vector<Ref<Ball>>& balls = levels.Session().Balls();
    for (std::size_t i = 0; i < balls.size(); ++i) {
      // The model keeps the player's ball at index 0, so pairing by position alone is not enough:
      // the engine's player ball must land on that index.
      if (balls[i].Get() != rig.PlayerBall() || balls_[i] == 0) continue;
      error = "the engine's player ball is not the model's";
      return false;
    }
    for (const Ref<Hole>& hole : levels.Session().Holes()) {
      const std::optional<GridPoint> at = OnGrid(hole->transform().Position());
      int found = -1;
      for (int h = 0; h < model.HoleCount() && at; ++h) {
        if (model.HoleAt(h) == *at) found = h;
      }
      if (found < 0) {
        error = "no hole of the model lies where the engine's does";
        return false;
      }
      holes_.push_back(found);
    }
    return true;
  }

  // The model's board as undo would put it back in the engine. A ball in a hole lies in one of
  // the filled ones, which the board does not tell apart.
  BoardState ToEngine(const BoardModel& model, const ModelState& board) const {
    BoardState state;
    std::vector<GridPoint> filled;
    for (int h = 0; h < model.HoleCount(); ++h) {
      if ((board.holes & (1u << h)) != 0) filled.push_back(model.HoleAt(h));
    }
    std::size_t nextHole = 0;
    // Walks in the engine's order, since the state lists balls by place and not by identity; b
    // picks the model's entry for each.
    for (const int b : balls_) {
      const std::uint8_t at = board.at[static_cast<std::size_t>(b)];
      BallData ball;
      if (at == ModelState::InHole) {
        ball.hasIntoHole = true;
        // Balls in holes are dealt out over the filled ones in turn: with holes 0 and 2 filled,
        // the first goes to 0, the second to 2 and a third to 0 again. The empty test keeps the
        // remainder from dividing by zero.
        const GridPoint hole = filled.empty() ? GridPoint{} : filled[nextHole++ % filled.size()];
        ball.curPos = World(hole) + Vector3{0.0f, -0.5f, 0.0f};
      } else {
        ball.curPos = World(model.Point(at));
      }
      state.balls.push_back(ball);
    }
    for (const int h : holes_) state.holes.push_back((board.holes & (1u << h)) != 0);
    return state;
  }

  std::string Describe(const BoardModel& model, const ModelState& board) const {
    std::vector<std::string> balls(balls_.size());
    for (int b = 0; b < model.Balls(); ++b) {
      const std::uint8_t at = board.at[static_cast<std::size_t>(b)];
      balls[static_cast<std::size_t>(b)] = at == ModelState::InHole ? "in a hole" : Place(model.Point(at));
    }
    return Join(balls, board.holes, model.HoleCount());
  }

  // Puts the engine's balls and flags into the model's order, so that equal boards give equal text
  // whatever order the engine holds them in.
  std::string Describe(const BoardModel& model, const BoardState& state) const {
    std::vector<std::string> balls(balls_.size());
    for (std::size_t i = 0; i < state.balls.size(); ++i) {
      const BallData& ball = state.balls[i];
      const std::optional<GridPoint> at = OnGrid(ball.curPos);
      std::ostringstream off;
      off << "off the grid at " << ball.curPos;
      // The hole flag is tested before the position, as a sunken ball has no grid point. A ball
      // resting off the grid gets a text the model never produces, and so shows up as a
      // disagreement.
      balls[static_cast<std::size_t>(balls_[i])] = ball.hasIntoHole ? "in a hole" : at ? Place(*at) : off.str();
    }
    std::uint32_t holes = 0;
    for (std::size_t j = 0; j < state.holes.size(); ++j) holes |= state.holes[j] ? 1u << holes_[j] : 0u;
    return Join(balls, holes, model.HoleCount());
  }

 private:
  // Two balls and two holes might read "balls (0, 1.5) in a hole, holes 10", with hole 0 filled.
  static std::string Join(const std::vector<std::string>& balls, std::uint32_t holes, int holeCount) {
    std::string text = "balls";
    for (const std::string& ball : balls) text += ' ' + ball;
    text += ", holes ";
    for (int h = 0; h < holeCount; ++h) text += (holes & (1u << h)) != 0 ? '1' : '0';
    return text;
  }

  // Index by the engine's order: the model's ball, the model's hole.
  std::vector<int> balls_;
  std::vector<int> holes_;
};

}  // namespace

// Leaves the rig on whatever board the last swipe led to. When the pairing fails, the result
// carries the error, with no boards or moves counted.
EngineCheck CheckAgainstEngine(LevelRig& rig, const BoardModel& model, int depth, std::size_t keep) {
  EngineCheck check;
  Mapping mapping;
  if (!mapping.Match(rig, model, check.error)) return check;
  check.matched = true;
  ExploreLimits limits;
  limits.maxDepth = depth;
  const StateGraph graph = Explore(model, limits);
  for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
    const GraphNode& node = graph.nodes[n];
    // Boards the search reached but did not expand are neither played nor counted.
    if (!node.expanded) continue;
    ++check.boards;
    const BoardState start = mapping.ToEngine(model, node.board);
    for (const Direction direction : AllDirections) {
      const ModelMove expected = model.Play(node.board, direction);
      Seen modelSaw{expected.outcome, LossText(expected.loss, expected.lostBall), ""};
      if (expected.outcome == MoveOutcome::Rest) modelSaw.board = mapping.Describe(model, expected.next);
      // Play moves the rig's board, so it is put back before each swipe; otherwise the second
      // direction would start from the first one's result.
      rig.Restore(start);
      const MoveResult played = rig.Play(direction);
      ++check.moves;
      // The engine says why a move was lost in the model's words; other outcomes need none.
      Seen engineSaw{played.outcome, played.outcome == MoveOutcome::Lost ? played.why : "", ""};
      if (played.outcome == MoveOutcome::Rest) engineSaw.board = mapping.Describe(model, rig.Capture());
      if (modelSaw == engineSaw) continue;
      ++check.disagreementCount;
      // Past `keep` disagreements are still counted, only their swipes and texts are dropped.
      if (check.disagreements.size() >= keep) continue;
      // The path leads from the start to this board; the swipe that disagrees goes last, where
      // DisagreementText looks for it.
      std::vector<Direction> swipes = PathTo(graph, static_cast<int>(n));
      swipes.push_back(direction);
      check.disagreements.push_back({std::move(swipes), Text(modelSaw), Text(engineSaw)});
    }
  }
  return check;
}

// Needs at least one swipe, since the last is split off from those before it. A disagreement on
// the start board has just that one and prints empty brackets if SwipesText gives nothing for no
// swipes.
std::string DisagreementText(const std::string& level, const Disagreement& disagreement) {
  std::vector<Direction> before = disagreement.swipes;
  const Direction last = before.back();
  before.pop_back();
  return level + ": after [" + SwipesText(before) + "] the swipe " + NameOf(last) + ": model: " + disagreement.model +
         "; engine: " + disagreement.engine;
}

}  // namespace pellora::levels
