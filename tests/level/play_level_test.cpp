#include <gtest/gtest.h>

#include "board/ball.h"
#include "board/hole.h"
#include "level/level_manager.h"
#include "platform/scene/game_object.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// Whole moves through the frame loop on the game's own level templates.
class PlayLevelTest : public testing::GameSceneFixture {
 protected:
  Ball& BallNamed(const std::string& name) {
    for (const Ref<Ball>& ball : levels().Session().Balls()) {
      if (ball->gameObject().Name() == name) return *ball;
    }
    ADD_FAILURE() << "no ball " << name;
    return *levels().Session().Balls().front();
  }
};

TEST_F(PlayLevelTest, ThePlayerBallRollsUpAndDropsIntoTheHoleAndRestsInItsCup) {
  UseShippedLevel(1);
  Boot(1);
  Ball& player = BallNamed("PlayerBall");
  Swipe({540, 900, 0}, {540, 1100, 0});
  EXPECT_EQ(player.State(), BallState::Move);
  EXPECT_EQ(levels().Session().UndoCount(), 1u);

  // From z = -0.5 to the hole at z = 2 is 2.5 units: 0.625 s at 4 units a second.
  RunFrames(45);
  ASSERT_EQ(levels().Session().Holes().size(), 1u);
  EXPECT_TRUE(levels().Session().Holes()[0]->HasBall());
  EXPECT_TRUE(player.data.hasIntoHole);
  EXPECT_EQ(player.State(), BallState::DropIn);

  RunFrames(30);  // 0.5 s after the drop the ball has settled and recorded where
  const Vector3 rest = player.transform().Position();
  EXPECT_NEAR(rest.x, 0.0f, 0.25f);
  EXPECT_NEAR(rest.z, 2.0f, 0.25f);
  EXPECT_NEAR(rest.y, -0.7f + 0.225f, 0.01f);
  EXPECT_EQ(player.data.curPos, rest);
  RunFrames(120);
  EXPECT_EQ(player.transform().Position(), rest) << "it stays in the cup";
}

TEST_F(PlayLevelTest, AStruckBallTakesTheDirectionOnAndTheStrikerEasesOntoItsPlace) {
  UseShippedLevel(2);
  Boot(2);
  Ball& player = BallNamed("PlayerBall");
  Ball& other = BallNamed("Ball");
  Swipe({540, 900, 0}, {560, 1300, 0});

  RunFrames(10);
  EXPECT_EQ(other.State(), BallState::Move) << "struck and rolling on";
  EXPECT_EQ(other.moveDir, Direction::Up);
  RunFrames(110);
  EXPECT_EQ(player.State(), BallState::Idle);
  EXPECT_EQ(player.transform().Position(), Vector3(0, 0, 0.5f)) << "where the struck ball stood";
  EXPECT_TRUE(other.data.hasIntoHole);
  EXPECT_TRUE(levels().Session().Holes()[0]->HasBall()) << "the first hole on its way";
  EXPECT_FALSE(levels().Session().Holes()[1]->HasBall());
  EXPECT_FALSE(levels().CheckLevelSuccess());

  // The player rolls over the filled hole and drops into the last one.
  Swipe({540, 900, 0}, {540, 1000, 0});
  RunFrames(120);
  EXPECT_TRUE(player.data.hasIntoHole);
  EXPECT_TRUE(levels().Session().Holes()[1]->HasBall());
  EXPECT_TRUE(levels().CheckLevelSuccess());
}

TEST_F(PlayLevelTest, AMoveTurnsWithTheTurnTileAndRollsOnToTheHole) {
  UseShippedLevel(3);
  Boot(3);
  Ball& player = BallNamed("PlayerBall");
  Swipe({540, 900, 0}, {540, 1000, 0});
  RunFrames(80);
  EXPECT_TRUE(player.data.hasIntoHole);
  EXPECT_TRUE(levels().CheckLevelSuccess());
}

}  // namespace
}  // namespace pellora
