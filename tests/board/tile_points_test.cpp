/*
 * Checks how a tile turns the two check points of a segment into the row of points a ball follows,
 * and how the check points are moved to the tile's place on the board. Segments are given relative
 * to the tile's centre. Tests that need both calls run CreatePoints first and ChangePoints once
 * after it, because each ChangePoints call shifts the check points again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/tile.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {

class TilePointsTest : public ::testing::Test {
 protected:
  Tile& MakeTile(Vector3 position, float yDegrees, BallPath path) {
    GameObject& object = engine.Scenes().ActiveScene().CreateObject("Tile");
    object.transform().SetPosition(position);
    object.transform().SetRotation(Quaternion::Euler(0, yDegrees, 0));
    Tile& tile = object.AddComponent<Tile>();
    tile.paths = {path};
    return tile;
  }
  static BallPath Straight(Vector3 a, Vector3 b) {
    return BallPath{{a, b}, {}, {}, Direction::Up, 0.0f, PathType::Straight};
  }
  static BallPath Turn() {
    return BallPath{{Vector3{0, 0, -0.5f}, Vector3{0.5f, 0, 0}}, {}, {}, Direction::Up, 0.0f, PathType::Turn};
  }

  // gtest builds a new fixture for every test, so each starts with its own engine and scene.
  Engine engine{"/nonexistent"};
};

TEST_F(TilePointsTest, StraightSegmentGetsFiftyOnePointsTwoHundredthsApart) {
  Tile& tile = MakeTile({2, 0, 3}, 0, Straight({0, 0, -0.5f}, {0, 0, 0.5f}));
  tile.CreatePoints(1.0f);
  tile.ChangePoints();

  const BallPath& path = tile.paths[0];
  // A length of 1 at 0.02 apart makes 50 gaps and so 51 points, from z 2.5 to z 3.5.
  EXPECT_FLOAT_EQ(path.disDelta, 0.02f);
  ASSERT_EQ(path.points.size(), 51u);
  for (std::size_t i = 0; i < path.points.size(); ++i) {
    EXPECT_NEAR(path.points[i].z, 2.5f + 0.02f * static_cast<float>(i), 1e-5f) << i;
    EXPECT_FLOAT_EQ(path.points[i].x, 2.0f);
  }
  EXPECT_EQ(path.checkPoints[0], Vector3(2, 0, 2.5f));
  EXPECT_EQ(path.checkPoints[1], Vector3(2, 0, 3.5f));
  // A ball resting on a check point is found at the first or last entry.
  EXPECT_EQ(path.points.front(), path.checkPoints[0]);
  EXPECT_EQ(path.points.back(), path.checkPoints[1]);
}

TEST_F(TilePointsTest, TurnGetsFortyOnePointsEndingOnTheQuarterCircle) {
  Tile& tile = MakeTile({0, 0, 0}, 0, Turn());
  tile.CreatePoints(1.0f);

  const BallPath& path = tile.paths[0];
  EXPECT_FLOAT_EQ(path.disDelta, 0.01f);
  ASSERT_EQ(path.points.size(), 41u);
  EXPECT_EQ(path.points.front(), Vector3(0, 0, -0.5f));
  EXPECT_EQ(path.points.back(), Vector3(0.5f, 0, 0));
  // 0.3926991 is half the length of a quarter circle of radius 0.5, so n is about 39.27 and each
  // index turns about 2.29 degrees. Index 40 would overshoot to 91.7 degrees; the exact end point
  // stands there instead, so the loop stops before it.
  const float n = 0.3926991f / 0.01f;
  for (std::size_t i = 0; i < 40; ++i) {
    const float theta = 90.0f / n * static_cast<float>(i) * 3.1415927f / 180.0f;
    EXPECT_EQ(path.points[i], Vector3(0.5f - 0.5f * std::cos(theta), 0, 0.5f * std::sin(theta) - 0.5f)) << i;
    // Every point lies on the circle of radius 0.5 about the tile corner.
    EXPECT_NEAR(Vector3::Distance(path.points[i], {0.5f, 0, -0.5f}), 0.5f, 1e-5f);
  }
  // The 40th point is at just under 89.4 degrees; spacing along the arc is 0.02.
  EXPECT_NEAR(Vector3::Distance(path.points[1], path.points[0]), 0.02f, 1e-4f);
}

TEST_F(TilePointsTest, RotatedTurnRunsFromMinusXEdgeToMinusZEdge) {
  // A turn of 90 degrees about Y takes (0, 0, -0.5) to (-0.5, 0, 0) and (0.5, 0, 0) to (0, 0,
  // -0.5); adding the tile's (3, 0, 4) gives the ends below.
  Tile& tile = MakeTile({3, 0, 4}, 90, Turn());
  tile.CreatePoints(1.0f);
  tile.ChangePoints();

  const BallPath& path = tile.paths[0];
  EXPECT_EQ(path.points.front(), Vector3(2.5f, 0, 4));
  EXPECT_EQ(path.points.back(), Vector3(3, 0, 3.5f));
  EXPECT_EQ(path.checkPoints[0], Vector3(2.5f, 0, 4));
  EXPECT_EQ(path.checkPoints[1], Vector3(3, 0, 3.5f));
}

TEST_F(TilePointsTest, DegenerateSegments) {
  struct Case {
    const char* name;
    BallPath path;
    std::size_t points;
  };
  BallPath unknown = Straight({0, 0, -0.5f}, {0, 0, 0.5f});
  // The check points stay valid, so only the unknown kind can be why no points are made.
  unknown.type = static_cast<PathType>(7);
  const Case cases[] = {
      {"coinciding ends give only the end", Straight({0, 0, 0.5f}, {0, 0, 0.5f}), 1},
      {"unknown kind gives nothing", unknown, 0},
  };
  for (const Case& c : cases) {
    Tile& tile = MakeTile({0, 0, 0}, 0, c.path);
    tile.CreatePoints(1.0f);
    EXPECT_EQ(tile.paths[0].points.size(), c.points) << c.name;
  }
}

TEST_F(TilePointsTest, ChangePointsMovesCheckPointsOnceEachCall) {
  Tile& tile = MakeTile({1, 0, 1}, 0, Straight({0, 0, -0.5f}, {0, 0, 0.5f}));
  tile.CreatePoints(1.0f);
  tile.ChangePoints();
  // Each call adds the tile's (1, 0, 1): the first check point goes from (0, 0, -0.5) to (1, 0,
  // 0.5) and then to (2, 0, 1.5).
  tile.ChangePoints();
  // Not idempotent by design: the level manager calls it exactly once per tile.
  EXPECT_EQ(tile.paths[0].checkPoints[0], Vector3(2, 0, 1.5f));
}

}  // namespace
}  // namespace pellora
