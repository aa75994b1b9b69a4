#include "tools/levels/model/effort.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/level_tool/edge_boards.h"
#include "tools/levels/model/idle_balls.h"
#include "tools/levels/model/state_graph.h"

namespace pellora {
namespace {

using levels::Edge;
using levels::LevelSpec;

const std::vector<levels::SegmentSpec> V{{Edge::Down, Edge::Up}};

std::vector<levels::TileSpec> Column(int tiles) {
  std::vector<levels::TileSpec> column;
  for (int z = 0; z < tiles; ++z) column.push_back({0, z, V});
  return column;
}

levels::StateGraph Search(const LevelSpec& level) {
  std::string error;
  const std::optional<levels::BoardModel> model = levels::BoardModel::Build(level, error);
  if (!model) throw std::runtime_error(error);
  return levels::Explore(*model);
}

TEST(EffortTest, NeverLessThanTheShortestSolutionAndNearItWhereProgressIsPlain) {
  const LevelSpec roll{Column(3), {{0, -1}}, {{0, 4}}, {}, ""};
  EXPECT_DOUBLE_EQ(levels::MeasureEffort(Search(roll)).mean, 1.0) << "the only swipe there is";
  // Three pushes up, each into a hole; rolling back down is the only other swipe.
  const LevelSpec chain{Column(5), {{0, -1}, {0, 1}, {0, 3}}, {{0, 4}, {0, 6}, {0, 8}}, {}, ""};
  const levels::Effort effort = levels::MeasureEffort(Search(chain));
  EXPECT_GE(effort.mean, 3.0);
  EXPECT_LT(effort.mean, 5.0);
  EXPECT_GE(effort.median, 3.0);
  EXPECT_EQ(effort.unfinished, 0);
}

// Up strikes a ball into a slip-away, Down wins: the winning roll is easy to see, so a loss is
// rare, and never repeated.
TEST(EffortTest, ALosingSwipeIsTriedAtMostOnceAndRarely) {
  const levels::Effort effort = levels::MeasureEffort(Search(testing::EdgeBoards()[0].level));
  EXPECT_GT(effort.mean, 1.0);
  EXPECT_LT(effort.mean, 1.2);
  EXPECT_LE(effort.median, 2.0);
}

TEST(EffortTest, TheSameSeedGivesTheSameEffortAndAnUnwinnableBoardNeverEnds) {
  const levels::StateGraph level8 = Search(testing::EdgeBoards()[4].level);
  const levels::EffortOptions options;
  EXPECT_DOUBLE_EQ(levels::MeasureEffort(level8, options).mean, levels::MeasureEffort(level8, options).mean);

  // The one hole taken by the pushed ball: the player has nowhere to drop.
  const LevelSpec never{Column(3), {{0, -1}, {0, 1}}, {{0, 4}}, {}, ""};
  levels::EffortOptions quick;
  quick.runs = 5;
  quick.maxSwipes = 300;
  const levels::Effort effort = levels::MeasureEffort(Search(never), quick);
  EXPECT_EQ(effort.unfinished, 5);
  EXPECT_DOUBLE_EQ(effort.mean, 300.0);
}

TEST(IdleBallsTest, OnlyABallThatNeitherMovesNorChangesTheSearchIsIdle) {
  const struct {
    const char* name;
    LevelSpec level;
    std::vector<int> idle;
  } cases[] = {
      // The player drops into the hole on its way to the ball at the far end.
      {"a ball beyond the hole", {Column(3), {{0, -1}, {0, 5}}, {{0, 4}}, {}, ""}, {1}},
      // Pushed by the shortest solution.
      {"a ball pushed into a hole", {Column(4), {{0, -1}, {0, 1}}, {{0, 4}, {0, 6}}, {}, ""}, {}},
      // Never moved, but without it Up would be a board of its own rather than a loss.
      {"a ball that makes a swipe lose", testing::EdgeBoards()[0].level, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(levels::IdleBalls(c.level, Search(c.level)), c.idle) << c.name;
  }
}

}  // namespace
}  // namespace pellora
