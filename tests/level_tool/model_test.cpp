/*
 * Checks the board model and the search built on it without starting an engine. Boards are written
 * as specs, built into a model, and then either played for one swipe or searched, and the outcomes
 * and counts are compared with fixed expectations. The tests also cover the model's limits: a move
 * it leaves to the engine, and boards it refuses to build.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/level_tool/edge_boards.h"
#include "tools/levels/model/board_model.h"
#include "tools/levels/model/solve.h"

namespace pellora {
namespace {

using levels::Edge;
using levels::LevelSpec;
using levels::MoveOutcome;

// A straight along Z. Tiles are placed in whole steps but balls and holes in half steps: a ball at
// {0, -1} is at z = -0.5, the lower end of the tile at 0, and a hole at {0, 4} is at the centre of
// the tile at 2.
const std::vector<levels::SegmentSpec> V{{Edge::Down, Edge::Up}};

// A board that fails to build throws its error, so the test fails with the reason instead of
// reading an empty optional.
levels::BoardModel ModelOf(const LevelSpec& level) {
  std::string error;
  std::optional<levels::BoardModel> model = levels::BoardModel::Build(level, error);
  if (!model) throw std::runtime_error(error);
  return *model;
}

// Keeps the solver's own order of directions, which begins with Up; the expected lists rely on it.
std::vector<MoveOutcome> FirstOutcomes(const levels::Solution& s) {
  std::vector<MoveOutcome> outcomes;
  for (const levels::FirstMove& move : s.firstMoves) outcomes.push_back(move.outcome);
  return outcomes;
}

TEST(ModelTest, EachEdgeBoardsFirstSwipeEndsAsTheGameEndsIt) {
  for (const testing::EdgeBoard& board : testing::EdgeBoards()) {
    const levels::BoardModel model = ModelOf(board.level);
    EXPECT_EQ(model.Play(model.Start(), board.swipe).outcome, board.outcome) << board.name;
  }
}

// The searches of the boards the engine-side solver was first written against, with the counts
// it found.
TEST(ModelTest, SearchesCountTheBoardsAndTrapsTheEngineFound) {
  const auto column = [](int tiles) {
    std::vector<levels::TileSpec> straights;
    for (int z = 0; z < tiles; ++z) straights.push_back({0, z, V});
    return straights;
  };
  // The hole is in the last tile's centre and nothing stands in between, so one swipe wins. The
  // win adds no board to the count, which leaves the start alone.
  const levels::Solution roll = levels::Solve(ModelOf({column(3), {{0, -1}}, {{0, 4}}, {}, ""}));
  EXPECT_EQ(roll.swipes, std::vector<Direction>{Direction::Up});
  EXPECT_EQ(roll.states, 1);
  EXPECT_EQ(FirstOutcomes(roll), (std::vector<MoveOutcome>{MoveOutcome::Won, MoveOutcome::Refused, MoveOutcome::Refused,
                                                           MoveOutcome::Refused}));

  // The first Up sends the ball into one hole and the second drops the player into the other.
  const levels::Solution push = levels::Solve(ModelOf({column(4), {{0, -1}, {0, 1}}, {{0, 4}, {0, 6}}, {}, ""}));
  EXPECT_EQ(push.swipes, (std::vector<Direction>{Direction::Up, Direction::Up}));
  EXPECT_EQ(push.states, 3);
  EXPECT_EQ(push.deadStates, 0);

  // One hole: pushing the ball into it leaves the player nowhere to drop.
  const levels::Solution never = levels::Solve(ModelOf({column(3), {{0, -1}, {0, 1}}, {{0, 4}}, {}, ""}));
  // Not solvable and yet complete: the search ran out of boards, not of its allowance, so there is
  // no solution to find. All four boards count as dead, the start among them.
  EXPECT_FALSE(never.solvable);
  EXPECT_TRUE(never.complete);
  EXPECT_EQ(never.states, 4);
  EXPECT_EQ(never.deadStates, 4);

  const levels::Solution slip = levels::Solve(ModelOf(testing::EdgeBoards()[0].level));
  EXPECT_EQ(slip.swipes, std::vector<Direction>{Direction::Down});
  // Stops the test here if the list is empty, as the lines below index into it.
  ASSERT_EQ(slip.losing.size(), 1u);
  EXPECT_EQ(slip.losing[0].swipes, std::vector<Direction>{Direction::Up});
  EXPECT_EQ(slip.losing[0].why, "Ball slips off the board");

  const levels::Solution loop = levels::Solve(ModelOf(testing::EdgeBoards().back().level));
  EXPECT_EQ(loop.states, 1);
  // Two swipes from the only board circle for ever, and neither leads to a new board.
  EXPECT_EQ(loop.endlessCount, 2);
}

// A ring of four turns, a ball on it: the struck ball comes round to the player easing where it
// stood. Whether they meet again is the physics' to say.
TEST(ModelTest, ABallThatComesBackToItsStrikerIsLeftToTheEngine) {
  LevelSpec ring = testing::EdgeBoards().back().level;
  ring.balls.push_back({0, 1});
  const levels::BoardModel model = ModelOf(ring);
  EXPECT_EQ(model.Play(model.Start(), Direction::Left).outcome, MoveOutcome::Unmodelled);
  const levels::Solution s = levels::Solve(model, {1000, 4, true});
  EXPECT_FALSE(s.complete) << "a search that stops at such a move is cut short";
}

TEST(ModelTest, ABoardOutsideTheModelNamesThePieceAndTheFault) {
  const std::vector<levels::TileSpec> column{{0, 0, V}, {0, 1, V}, {0, 2, V}};
  const std::vector<levels::SegmentSpec> turn{{Edge::Down, Edge::Right}};
  const struct {
    const char* fault;
    LevelSpec level;
    const char* message;
  } cases[] = {
      {"two tiles on one place",
       {{{0, 0, V}, {0, 0, V}}, {{0, -1}}, {}, {}, ""},
       "tiles[1] at (0, 0): lies on the same place as tiles[0]"},
      {"a ball between the ends",
       {column, {{0, -1}, {0, 0}}, {}, {}, ""},
       "balls[1] at (0, 0): is not on a segment end"},
      {"two balls on one point",
       {column, {{0, -1}, {0, -1}}, {}, {}, ""},
       "balls[1] at (0, -0.5): rests on the same point as balls[0]"},
      {"no ball", {column, {}, {}, {}, ""}, "balls: 0 balls"},
      {"a hole off a centre",
       {column, {{0, -1}}, {{0, 1}}, {}, ""},
       "holes[0] at (0, 0.5): is not at the centre of a tile"},
      {"a hole on a turn",
       {{{0, 0, turn}}, {{0, -1}}, {{0, 0}}, {}, ""},
       "holes[0] at (0, 0): sits on a tile with a turn"},
  };
  // Four of the six boards have no hole either, yet the error must be about the piece named in the
  // case.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(levels::BoardModel::Build(c.level, error)) << c.fault;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.fault << ": " << error;
  }
}

}  // namespace
}  // namespace pellora
