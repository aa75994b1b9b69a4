/*
 * Feeds pointer presses and releases through the engine's input queue onto tiny boards and checks
 * which swipes set the ball rolling. A press on the touch area opens the gate, a read release
 * closes it, and while it is closed neither event is read; CheckTap(true) opens it by hand. The
 * direction comes from the release minus the last press that was read, and a ball that is still
 * rolling refuses it. The outcome is read from the ball's state, its direction and the undo count.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/ball.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// The player ball between two straight tiles: it may go Up or Down, not sideways.
const char* const UpOrDown = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [3, 0, 3]}, {"template": "Board/Hole", "position": [3, 0, 3]},
  {"template": "Board/PlayerBall", "position": [0, 0, 0.5]}]})";
// The player ball at the left end of a tile running along X: it may only go Right.
const char* const RightOnly = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0], "rotation": [0, 90, 0]},
  {"template": "Board/Tile_Straight", "position": [3, 0, 3]}, {"template": "Board/Hole", "position": [3, 0, 3]},
  {"template": "Board/PlayerBall", "position": [-0.5, 0, 0]}]})";

class SwipeInputTest : public testing::GameSceneFixture {
 protected:
  void Start(const char* level) {
    WriteLevel(1, level);
    Boot(1);
  }
  // Looks the ball up on each call, because every Boot builds another board.
  Ball& PlayerBall() { return *levels().Session().Balls().at(0); }
  GameManager& Manager() { return *GameManager::Instance(); }
};

TEST_F(SwipeInputTest, TheFirstDirectionWithinFortyFiveDegreesThatHasAPathMovesTheBall) {
  struct Case {
    const char* name;
    const char* level;
    Vector3 swipe;
    bool moves;
    Direction direction;
  };
  // (100, 10) lies about 6 degrees off Right and 84 off Up, so only Right qualifies. (100, 100) is
  // exactly 45 degrees from both, and the limit includes that. A tap has no angle and rules out no
  // direction, so the first one with a path wins. A row that does not move has its direction left
  // unchecked.
  const Case cases[] = {
      {"(100, 10) is Right only, which has no path", UpOrDown, {100, 10, 0}, false, Direction::Up},
      {"(-30, -200) is Down only", UpOrDown, {-30, -200, 0}, true, Direction::Down},
      {"a diagonal tries Up first", UpOrDown, {100, 100, 0}, true, Direction::Up},
      {"a diagonal falls back to Right", RightOnly, {100, 100, 0}, true, Direction::Right},
      {"a tap tries every direction in order", RightOnly, {0, 0, 0}, true, Direction::Right},
      {"a tap takes Up first", UpOrDown, {0, 0, 0}, true, Direction::Up},
  };
  for (const Case& c : cases) {
    Start(c.level);
    const Vector3 from{500, 900, 0};
    Swipe(from, from + c.swipe);
    EXPECT_EQ(PlayerBall().State() == BallState::Move, c.moves) << c.name;
    EXPECT_EQ(levels().Session().UndoCount(), c.moves ? 1u : 0u) << c.name;
    if (c.moves) {
      EXPECT_EQ(PlayerBall().moveDir, c.direction) << c.name;
      EXPECT_FALSE(levels().Session().StepFinish()) << c.name << ": a new step begins";
    }
    EXPECT_FALSE(Manager().isTap) << c.name << ": every read release closes the gate";
  }
}

TEST_F(SwipeInputTest, AClosedGateIgnoresPressesAndReleases) {
  Start(UpOrDown);
  engine().Find("TouchArea")->SetActive(false);  // nothing opens the gate but the test
  // From y = 100 to 300 would be a swipe Up, for which the ball has a path, so Idle shows that
  // both events were ignored.
  engine().GetInput().QueuePointerDown({500, 100, 0});
  RunFrames(1);
  engine().GetInput().QueuePointerUp({500, 300, 0});
  RunFrames(1);
  EXPECT_EQ(PlayerBall().State(), BallState::Idle);

  // The ignored press was not recorded: this release is measured from (0, 0, 0).
  Manager().CheckTap(true);
  // Measured from the ignored press at (500, 100) this would be (-490, -400), about 51 degrees off
  // Down, and the ball would not move.
  engine().GetInput().QueuePointerUp({10, -300, 0});
  RunFrames(1);
  EXPECT_EQ(PlayerBall().State(), BallState::Move);
  EXPECT_EQ(PlayerBall().moveDir, Direction::Down);
}

TEST_F(SwipeInputTest, AReleaseWhosePressWentUnreadCountsFromTheLastReadPress) {
  Start(UpOrDown);
  Swipe({500, 900, 0}, {500, 700, 0});  // read: Down
  RunFrames(60);
  ASSERT_EQ(PlayerBall().State(), BallState::Idle);
  engine().GetInput().QueuePointerDown({500, 100, 0});  // gate closed: not read
  RunFrames(1);
  // Opened only after the press has passed, so that the release alone is read.
  Manager().CheckTap(true);
  engine().GetInput().QueuePointerUp({500, 1200, 0});  // up from (500, 900)
  RunFrames(1);
  EXPECT_EQ(PlayerBall().moveDir, Direction::Up);
  EXPECT_EQ(PlayerBall().State(), BallState::Move);
}

TEST_F(SwipeInputTest, ASecondSwipeNeedsTheGateOpenedAgain) {
  Start(UpOrDown);
  Swipe({500, 900, 0}, {500, 1100, 0});
  RunFrames(60);
  engine().Find("TouchArea")->SetActive(false);  // from now on nothing opens the gate
  // The ball now rests at the far end, where Down has a path, so only the closed gate holds it
  // there.
  engine().GetInput().QueuePointerDown({500, 900, 0});
  RunFrames(1);
  engine().GetInput().QueuePointerUp({500, 700, 0});
  RunFrames(1);
  EXPECT_EQ(PlayerBall().State(), BallState::Idle);
  EXPECT_EQ(levels().Session().UndoCount(), 1u);
}

TEST_F(SwipeInputTest, ASwipeWhileRollingIsRefusedAndOneWhileSlowingIsTaken) {
  Start(UpOrDown);
  Swipe({500, 900, 0}, {500, 1100, 0});
  RunFrames(1);
  // Set by hand as a marker: an accepted swipe clears it, so finding it still set shows that no
  // new step began.
  levels().Session().SetStepFinish(true);
  Swipe({500, 900, 0}, {500, 700, 0});
  EXPECT_EQ(PlayerBall().moveDir, Direction::Up) << "a rolling ball refuses";
  EXPECT_EQ(levels().Session().UndoCount(), 1u);
  EXPECT_TRUE(levels().Session().StepFinish()) << "the step is not restarted";

  RunFrames(60);
  Ball& ball = PlayerBall();
  ball.mState = BallState::SlowDown;
  // The far end of the second tile, 1 + 0.5, where the roll Up ended and from which Down has a
  // path.
  ball.pointToSlowDown = {0, 0, 1.5f};
  Swipe({500, 900, 0}, {500, 700, 0});
  EXPECT_EQ(ball.State(), BallState::Move);
  EXPECT_EQ(ball.moveDir, Direction::Down);
  EXPECT_EQ(levels().Session().UndoCount(), 2u);
}

}  // namespace
}  // namespace pellora
