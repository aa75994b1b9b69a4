#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/level_tool/edge_boards.h"
#include "tools/levels/model/mistakes.h"
#include "tools/levels/model/needed_balls.h"
#include "tools/levels/model/solution_shape.h"
#include "tools/levels/model/traps.h"

namespace pellora {
namespace {

using levels::MoveOutcome;
using levels::StateGraph;

struct Swipe {
  Direction direction;
  MoveOutcome outcome;
  int child = -1;
};

// A search written out by hand: each board its depth, the holes filled, and its swipes; every
// swipe not named is refused.
struct Board {
  int depth;
  std::uint32_t holes;
  std::vector<Swipe> swipes;
};

StateGraph Graph(std::initializer_list<Board> boards) {
  StateGraph graph;
  for (const Board& b : boards) {
    levels::GraphNode node;
    node.depth = b.depth;
    node.board.holes = b.holes;
    node.expanded = true;
    for (const Swipe& s : b.swipes) {
      node.moves[static_cast<std::size_t>(s.direction)] = {s.outcome, levels::Loss::None, s.child};
    }
    graph.nodes.push_back(node);
  }
  return graph;
}

constexpr auto Up = Direction::Up;
constexpr auto Down = Direction::Down;
constexpr auto Left = Direction::Left;
constexpr auto Right = Direction::Right;
constexpr auto Rest = MoveOutcome::Rest;
constexpr auto Won = MoveOutcome::Won;
constexpr auto Lost = MoveOutcome::Lost;

// From the start, Up leads by two swipes to the win; Down leads into boards that cannot be won,
// filling `trapFills` holes, and losing on its next swipe or the one after.
StateGraph Fork(std::uint32_t trapFills, bool trapShowsAtOnce) {
  if (trapShowsAtOnce) {
    return Graph({{0, 0, {{Up, Rest, 1}, {Down, Rest, 2}}},
                  {1, 0, {{Up, Rest, 3}, {Down, Rest, 0}}},
                  {1, trapFills, {{Up, Lost}}},
                  {2, 1, {{Up, Won}}}});
  }
  return Graph({{0, 0, {{Up, Rest, 1}, {Down, Rest, 2}}},
                {1, 0, {{Up, Rest, 4}, {Down, Rest, 0}}},
                {1, trapFills, {{Up, Rest, 3}}},
                {2, trapFills, {{Left, Lost}}},
                {2, 1, {{Up, Won}}}});
}

TEST(MistakesTest, CountsOnlyTrapsThePlayerCannotSeeComing) {
  const struct {
    const char* name;
    StateGraph graph;
    double mistakes;
    double within;
  } cases[] = {
      {"a trap that fills a hole is taken first, every time", Fork(1, false), 1.0, 0.0},
      {"a trap that looks like any swipe is taken about half the time", Fork(0, false), 0.5, 0.1},
      {"a trap that loses on its next swipe is seen and passed by", Fork(1, true), 0.0, 0.0},
  };
  for (const auto& c : cases) {
    const levels::Mistakes m = levels::MeasureMistakes(c.graph);
    EXPECT_NEAR(m.mean, c.mistakes, c.within) << c.name;
    EXPECT_LE(m.most, 1) << c.name << ": a trap found doomed is not entered again";
  }
}

TEST(MistakesTest, TheSameSeedGivesTheSameMistakesAndAnotherSeedOthers) {
  const StateGraph graph = Fork(0, false);
  EXPECT_DOUBLE_EQ(levels::MeasureMistakes(graph).mean, levels::MeasureMistakes(graph).mean);
  EXPECT_NE(levels::MeasureMistakes(graph, {20, 1}).mean, levels::MeasureMistakes(graph, {20, 2}).mean);
}

TEST(SolutionShapeTest, DecisionsForcedSwipesAndShortestSolutions) {
  const StateGraph fork = Fork(0, false);
  const std::vector<int> toWin = levels::SwipesToWin(fork);
  // At the start Up keeps the win and Down does not; on the next board Up and Down both keep it.
  const levels::SolutionShape shape = levels::ShapeOf(fork, toWin, {Up, Up, Up});
  EXPECT_EQ(shape.swipes, 3);
  EXPECT_EQ(shape.decisions, 1);
  EXPECT_EQ(shape.forced, 1) << "the last board has only the winning swipe";
  EXPECT_EQ(levels::ShapeOf(fork, toWin, {Up, Up}).swipes, 0) << "a line that does not win";
  EXPECT_EQ(levels::ShortestSolutions(fork, toWin), 1);

  // Left and Right reach the same board: two shortest solutions, and a third by another board.
  const StateGraph three = Graph({{0, 0, {{Left, Rest, 1}, {Right, Rest, 1}, {Up, Rest, 2}}},
                                  {1, 0, {{Up, Won}}},
                                  {1, 0, {{Down, Won}, {Up, Rest, 3}}},
                                  {2, 0, {{Up, Won}}}});
  EXPECT_EQ(levels::ShortestSolutions(three, levels::SwipesToWin(three)), 3);
}

TEST(TrapsTest, FirstSwipeTrapsAndHowLongATrapBesideTheLineLasts) {
  const StateGraph fork = Fork(0, false);
  const std::vector<int> toWin = levels::SwipesToWin(fork);
  const levels::TrapShape traps = levels::TrapsOf(fork, toWin, {Up, Up, Up});
  EXPECT_EQ(traps.firstSwipeTraps, 1);
  EXPECT_EQ(traps.depth, 2) << "Down, then Up, then Left loses";

  // A ring of doomed boards: the line ends when it comes back round, not never.
  const StateGraph ring = Graph({{0, 0, {{Up, Won}, {Down, Rest, 1}}},
                                 {1, 0, {{Up, Rest, 2}}},
                                 {2, 0, {{Up, Rest, 3}}},
                                 {3, 0, {{Up, Rest, 1}}}});
  EXPECT_EQ(levels::TrapsOf(ring, levels::SwipesToWin(ring), {Up}).depth, 2);

  // A corridor longer than the cap is told as one past it.
  StateGraph longOne = Graph({{0, 0, {{Up, Won}, {Down, Rest, 1}}}});
  for (int n = 1; n <= levels::TrapDepthCap + 3; ++n) {
    levels::GraphNode node;
    node.depth = n;
    node.moves[0] = {Rest, levels::Loss::None, n + 1};
    longOne.nodes.push_back(node);
  }
  longOne.nodes.back().moves[0] = {};
  EXPECT_EQ(levels::TrapsOf(longOne, levels::SwipesToWin(longOne), {Up}).depth, levels::TrapDepthCap + 1);
}

TEST(NeededBallsTest, ABallIsRemovableWhenTheLevelIsWonWithoutIt) {
  const std::vector<levels::SegmentSpec> v{{levels::Edge::Down, levels::Edge::Up}};
  const auto column = [&](int tiles) {
    std::vector<levels::TileSpec> c;
    for (int z = 0; z < tiles; ++z) c.push_back({0, z, v});
    return c;
  };
  const struct {
    const char* name;
    levels::LevelSpec level;
    int removable;
  } cases[] = {
      {"a ball beyond the hole", {column(3), {{0, -1}, {0, 5}}, {{0, 4}}, {}, ""}, 1},
      {"a ball for a second hole", {column(4), {{0, -1}, {0, 1}}, {{0, 4}, {0, 6}}, {}, ""}, 0},
      // It changes what Up does, a loss instead of a board, but Down wins without it.
      {"a decoy that makes a swipe lose", testing::EdgeBoards()[0].level, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(levels::RemovableBalls(c.level, 1000), c.removable) << c.name;
}

}  // namespace
}  // namespace pellora
