#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ball.h"
#include "board/hole.h"
#include "level/level_manager.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// A column of five tiles: the player below a ball, and a hole the ball is pushed into.
const char* const Column = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 3]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 4]},
  {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
  {"template": "Board/Ball", "position": [0, 0, 0.5]},
  {"template": "Board/Hole", "position": [0, 0, 2]}]})";

struct Board {
  std::vector<BallData> balls;
  std::vector<bool> holes;
};

class UndoTest : public testing::GameSceneFixture {
 protected:
  Board Now() {
    Board board;
    for (const Ref<Ball>& ball : levels().Session().Balls()) board.balls.push_back(ball->data);
    for (const Ref<Hole>& hole : levels().Session().Holes()) board.holes.push_back(hole->HasBall());
    return board;
  }
  void ExpectBoard(const Board& expected, const char* when) {
    const Board now = Now();
    ASSERT_EQ(now.balls.size(), expected.balls.size()) << when;
    for (std::size_t i = 0; i < now.balls.size(); ++i) {
      EXPECT_EQ(now.balls[i].curPos, expected.balls[i].curPos) << when << ", ball " << i;
      EXPECT_EQ(now.balls[i].hasIntoHole, expected.balls[i].hasIntoHole) << when << ", ball " << i;
      EXPECT_EQ(levels().Session().Balls()[i]->transform().Position(), expected.balls[i].curPos)
          << when << ", ball " << i;
      EXPECT_EQ(levels().Session().Balls()[i]->State(), BallState::Idle) << when << ", ball " << i;
    }
    EXPECT_EQ(now.holes, expected.holes) << when;
  }
  void Move(Vector3 swipe) {
    Swipe({540, 900, 0}, Vector3{540, 900, 0} + swipe);
    RunFrames(120);
  }
};

TEST_F(UndoTest, ThreeUndosTakeBackThreeMovesAndAFourthDoesNothing) {
  WriteLevel(1, Column);
  Boot(1);
  std::vector<Board> before;
  for (const Vector3 swipe : {Vector3{0, 200, 0}, Vector3{0, 200, 0}, Vector3{0, -200, 0}}) {
    before.push_back(Now());
    Move(swipe);
  }
  ASSERT_EQ(levels().Session().UndoCount(), 3u);
  ASSERT_TRUE(levels().Session().Holes()[0]->HasBall()) << "the first push filled the hole";

  for (int undo = 2; undo >= 0; --undo) {
    levels().Undo();
    ExpectBoard(before[static_cast<std::size_t>(undo)], undo == 0 ? "back at the start" : "one move back");
    RunFrames(1);
  }
  EXPECT_TRUE((levels().Session().UndoCount() == 0u));

  const Ref<Level> loaded = levels().curLevel;
  levels().Undo();
  EXPECT_EQ(levels().curLevel, loaded) << "nothing left to undo: no reload";
}

TEST_F(UndoTest, AnUndoneBoardPlaysOnLikeAFreshOne) {
  WriteLevel(1, Column);
  Boot(1);
  Move({0, 200, 0});
  levels().Undo();
  RunFrames(1);
  Move({0, 200, 0});
  EXPECT_TRUE(levels().Session().Holes()[0]->HasBall());
  EXPECT_TRUE(levels().Session().Balls()[1]->data.hasIntoHole);
  EXPECT_EQ(levels().Session().Balls()[0]->transform().Position(), Vector3(0, 0, 0.5f));
}

}  // namespace
}  // namespace pellora
