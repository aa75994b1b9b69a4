/*
 * Drives balls over hand-placed tiles step by step, checking how they choose a path, roll, slow
 * down, slip and strike. A roll needs two calls in order: TryFindPath chooses the segment and the
 * direction, then SetToMove starts the ball along it, and Steps carries it on. Tests write the
 * ball's state directly when they need a condition without playing up to it. A strike also needs
 * the striker to be the session's current ball, which happens only some steps after its search.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "tests/board/board_fixture.h"

namespace pellora {
namespace {

class PathChoiceTest : public testing::BoardFixture {};

TEST_F(PathChoiceTest, ABallBetweenTwoStraightsFindsBothAndPicksTheOneInItsDirection) {
  Tile& below = AddTile({0, 0, 0}, {Straight()});
  Tile& above = AddTile({0, 0, 1}, {Straight()});
  // The tiles' edges meet at z 0.5, so the ball stands on an end of both segments.
  Ball& ball = AddBall({0, 0, 0.5f});

  EXPECT_TRUE(ball.TryFindPath(Direction::Up));
  ASSERT_EQ(ball.nearByPaths.size(), 2u);
  // The search writes its findings into the tile's own path, as seen from the ball: from z 0.5 the
  // far end of the lower segment is -0.5, which lies Down.
  EXPECT_EQ(below.paths[0].pointOtherSide, Vector3(0, 0, -0.5f));
  EXPECT_EQ(below.paths[0].dirRelative, Direction::Down);
  EXPECT_EQ(above.paths[0].pointOtherSide, Vector3(0, 0, 1.5f));
  EXPECT_EQ(above.paths[0].dirRelative, Direction::Up);
  // Compared by address: curPath points at the path held by the tile, not at a copy.
  EXPECT_EQ(ball.curPath, &above.paths[0]);
  ball.SetToMove();
  EXPECT_FALSE(ball.inverseMove) << "it stands on the first point";

  // A rolling ball refuses to search, so it is put back to idle first.
  ball.mState = BallState::Idle;
  EXPECT_TRUE(ball.TryFindPath(Direction::Down));
  EXPECT_EQ(ball.curPath, &below.paths[0]);
  ball.SetToMove();
  EXPECT_TRUE(ball.inverseMove) << "it stands on the last point";

  ball.mState = BallState::Idle;
  EXPECT_FALSE(ball.TryFindPath(Direction::Right));
  // A failed search clears the earlier choice, so no old segment is left to roll along.
  EXPECT_EQ(ball.curPath, nullptr);
  EXPECT_EQ(ball.State(), BallState::Idle);
  EXPECT_TRUE(Logged(">>>>> Can Not Find Path,Stop"));
}

TEST_F(PathChoiceTest, ATurnChangesTheDirectionToItsExit) {
  struct Case {
    Vector3 at;
    Direction in;
    Direction out;
  };
  const Case cases[] = {
      {{0.5f, 0, 0}, Direction::Left, Direction::Down},
      {{0, 0, -0.5f}, Direction::Up, Direction::Right},
  };
  Tile& tile = AddTile({0, 0, 0}, {Turn()});
  for (const Case& c : cases) {
    Ball& ball = AddBall(c.at);
    ASSERT_TRUE(ball.TryFindPath(c.in));
    // The path keeps the direction of entry while the ball takes that of the exit: entering Left
    // at the right edge, it leaves Down.
    EXPECT_EQ(tile.paths[0].dirRelative, c.in);
    EXPECT_EQ(ball.moveDir, c.out);
  }
}

TEST_F(PathChoiceTest, AStraightWinsOverATurnLeavingTheSameWay) {
  // The turn is listed first, so the straight can't win merely by its place in the list.
  Tile& tile = AddTile({0, 0, 0}, {Turn(), Straight()});
  Ball& ball = AddBall({0, 0, -0.5f});
  ASSERT_TRUE(ball.TryFindPath(Direction::Up));
  EXPECT_EQ(ball.curPath, &tile.paths[1]);
  EXPECT_EQ(ball.moveDir, Direction::Up);
}

TEST_F(PathChoiceTest, BallsThatMayNotSetOff) {
  AddTile({0, 0, 0}, {Straight()});
  Ball& rolling = AddBall({0, 0, -0.5f});
  ASSERT_TRUE(rolling.TryFindPath(Direction::Up));
  rolling.SetToMove();
  const BallPath* path = rolling.curPath;
  // Refused without side effects: the ball keeps both its state and its segment.
  EXPECT_FALSE(rolling.TryFindPath(Direction::Down));
  EXPECT_EQ(rolling.State(), BallState::Move);
  EXPECT_EQ(rolling.curPath, path);

  Ball& dropped = AddBall({0, 0, 0.5f});
  dropped.mState = BallState::DropIn;
  EXPECT_FALSE(dropped.TryFindPath(Direction::Down));
  // Here the refusal does change the state: the ball goes from dropping in to idle.
  EXPECT_EQ(dropped.State(), BallState::Idle);
}

TEST_F(PathChoiceTest, ASlowingBallIsPutOnItsTargetBeforeItSearches) {
  AddTile({0, 0, 0}, {Straight()});
  // At z 0.3 the ball is on no end of the segment. The search succeeds because it first moves the
  // ball to its target at 0.5, where the segment ends.
  Ball& ball = AddBall({0, 0, 0.3f});
  ball.mState = BallState::SlowDown;
  ball.pointToSlowDown = {0, 0, 0.5f};
  ASSERT_TRUE(ball.TryFindPath(Direction::Down));
  EXPECT_EQ(ball.transform().Position(), Vector3(0, 0, 0.5f));
}

TEST_F(PathChoiceTest, ASearchWithADirectionMakesTheBallCurrentThreeStepsLater) {
  AddTile({0, 0, 0}, {Straight()});
  Ball& ball = AddBall({0, 0, -0.5f});
  EXPECT_FALSE(ball.TryFindPath(Direction::Left)) << "fails, but still becomes current";
  Steps(2);
  // Two steps are too few and four are enough, so the change is delayed and not made by the search
  // itself.
  EXPECT_FALSE(levels.Session().CurBall() == &ball);
  Steps(2);
  EXPECT_TRUE(levels.Session().CurBall() == &ball);
}

TEST_F(PathChoiceTest, ARollCrossesFiftyOnePointsInFiftyStepsAndStopsAtTheEnd) {
  AddTile({0, 0, 0}, {Straight()});
  Ball& ball = AddBall({0, 0, -0.5f});
  ASSERT_TRUE(ball.TryFindPath(Direction::Up));
  ball.SetToMove();
  Steps(49);
  EXPECT_EQ(ball.State(), BallState::Move);
  // The points lie 0.02 apart, so 49 steps lead from -0.5 to 0.48. The fiftieth reaches the end
  // and makes the ball idle in the same step.
  EXPECT_NEAR(ball.transform().Position().z, 0.48f, 1e-5f);
  Steps(1);
  EXPECT_EQ(ball.State(), BallState::Idle);
  EXPECT_EQ(ball.transform().Position(), Vector3(0, 0, 0.5f));
  // The saved position is brought up to date when the ball stops.
  EXPECT_EQ(ball.data.curPos, Vector3(0, 0, 0.5f));
}

TEST_F(PathChoiceTest, PassingOntoTheNextSegmentCostsNoExtraStep) {
  AddTile({0, 0, 0}, {Straight()});
  AddTile({0, 0, 1}, {Straight()});
  Ball& ball = AddBall({0, 0, -0.5f});
  ASSERT_TRUE(ball.TryFindPath(Direction::Up));
  ball.SetToMove();
  Steps(51);
  EXPECT_EQ(ball.State(), BallState::Move);
  // 51 steps of 0.02 from -0.5 give 0.52. The point shared at z 0.5 is counted once; a pause at
  // the join would leave the ball at 0.5.
  EXPECT_NEAR(ball.transform().Position().z, 0.52f, 1e-5f);
  Steps(49);
  EXPECT_EQ(ball.State(), BallState::Idle);
  EXPECT_EQ(ball.transform().Position(), Vector3(0, 0, 1.5f));
}

TEST_F(PathChoiceTest, ASlowDownFromOneUnitAwayEndsAfter228Steps) {
  Ball& ball = AddBall({0, 0, 0});
  ball.mState = BallState::SlowDown;
  // Slowing down needs no tile, only this target.
  ball.pointToSlowDown = {0, 0, 1};
  // Checking one step before the end and the end itself pins the length exactly, so a change to
  // the easing or to its stopping distance shows here.
  Steps(227);
  EXPECT_EQ(ball.State(), BallState::SlowDown);
  Steps(1);
  EXPECT_EQ(ball.State(), BallState::Idle);
  EXPECT_EQ(ball.data.curPos, Vector3(0, 0, 1));
}

}  // namespace
}  // namespace pellora

namespace pellora {
namespace {

class SlipAwayTest : public testing::BoardFixture {};

TEST_F(SlipAwayTest, ASlipCoversATenthPercentPerStepAlongTheBoard) {
  struct Case {
    Direction direction;
    Vector3 unit;
  };
  const Case cases[] = {{Direction::Up, {0, 0, 1}},
                        {Direction::Down, {0, 0, -1}},
                        {Direction::Left, {-1, 0, 0}},
                        {Direction::Right, {1, 0, 0}}};
  for (const Case& c : cases) {
    Ball& ball = AddBall({0, 0, 0});
    ball.SlipAway(c.direction);
    // The target lies two units from where the slip began.
    EXPECT_EQ(ball.slipPos, c.unit * 2.0f);
    Steps(300);
    // Projecting on the direction gives one positive distance for all four cases: a ball at x
    // -0.52 that slipped Left has covered 0.52.
    const float covered = Vector3::Dot(ball.transform().Position(), c.unit);
    // Each step covers a thousandth of what is left. After 300 steps 0.999^300, about 0.741, of
    // the 2 units remains, so about 0.52 is covered.
    EXPECT_NEAR(covered, 2.0f * (1.0f - std::pow(0.999f, 300.0f)), 1e-3f);
    EXPECT_NEAR(covered, 0.52f, 0.005f);
    EXPECT_EQ(ball.State(), BallState::SlipAway) << "nothing ends a slip by itself";
    // The slip goes on without end, so the ball is switched off before the next one starts from
    // the same place.
    ball.gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace pellora

namespace pellora {
namespace {

class StrikeTest : public testing::BoardFixture {
 protected:
  // The striker rolling Up from the bottom of a column of straight tiles towards `struck`.
  Ball& Roll(Ball& striker) {
    // An expectation, since a fatal assertion can't be used in a function that returns a value.
    EXPECT_TRUE(striker.TryFindPath(Direction::Up));
    striker.SetToMove();
    return striker;
  }
};

TEST_F(StrikeTest, TheModelTurnsOnEveryStepButTheLast) {
  AddTile({0, 0, 0}, {Straight()});
  Ball& ball = AddBall({0, 0, -0.5f});
  Roll(ball);
  // The model is reached as the ball's first child, so the order of the children matters here.
  const Transform& model = ball.gameObject().Children().front()->transform();
  int turns = 0;
  for (int step = 0; step < 50; ++step) {
    const Quaternion before = model.LocalRotation();
    Steps(1);
    if (!(model.LocalRotation() == before)) ++turns;
    // Rolling towards +Z turns the model about +X, carrying its top forwards.
    if (step == 0) {
      // The model's up vector must lean towards +Z, the way the ball travels; a turn with the
      // wrong sign would lean it back.
      EXPECT_GT((model.LocalRotation() * Vector3{0, 1, 0}).z, 0.0f);
    }
  }
  EXPECT_EQ(turns, 49);
  // A step of 0.02 over the circumference of a ball 0.45 across, about 1.414, is a share of a full
  // turn: about 5.09 degrees.
  EXPECT_NEAR(ball.anglePerDisDelta, 0.02f / (0.45f * 3.1415927f) * 360.0f, 1e-4f);
}

TEST_F(StrikeTest, AStruckBallWithNowhereToGoSlipsAwayAndTheStrikerEasesOn) {
  AddTile({0, 0, 0}, {Straight()});
  AddTile({0, 0, 1}, {Straight()});
  Ball& striker = AddBall({0, 0, -0.5f}, "Striker");
  Ball& struck = AddBall({0, 0, 1.5f}, "Struck");
  // The board only tells its level; what a slip means is the level's to decide.
  struct Heard {
    std::vector<const Ball*> balls;
    void OnSlip(Ball& ball) { balls.push_back(&ball); }
  } heard;
  // The subscription holds the address of a local object, which has to outlive the strike below.
  levels.OnBallSlippedAway.Subscribe(&heard, &Heard::OnSlip);
  Roll(striker);
  // Ten steps bring the striker to z -0.3, still on its first segment, so that segment's end at
  // 0.5 becomes its slowing target.
  Steps(10);
  // Strikes happen only for the current ball, which it is 3 steps after its search.
  ASSERT_TRUE(levels.Session().CurBall() == &striker);
  striker.OnContact(struck.gameObject());
  EXPECT_EQ(striker.State(), BallState::SlowDown);
  EXPECT_EQ(striker.pointToSlowDown, Vector3(0, 0, 0.5f)) << "copied before the struck ball's search";
  EXPECT_EQ(struck.State(), BallState::SlipAway);
  // Two units on from the struck ball's place at z 1.5.
  EXPECT_EQ(struck.slipPos, Vector3(0, 0, 3.5f));
  EXPECT_TRUE(Logged(">>>>> Can Not Find Path,Stop"));
  // Exactly one report: the striker only slows down and must not be announced as slipping.
  EXPECT_EQ(heard.balls, std::vector<const Ball*>{&struck});
}

TEST_F(StrikeTest, ContactsThatChangeNothing) {
  AddTile({0, 0, 0}, {Straight()});
  Ball& striker = AddBall({0, 0, -0.5f}, "Striker");
  Ball& other = AddBall({0, 0, 0.5f}, "Other");
  GameObject& wall = engine.Scenes().ActiveScene().CreateObject("Wall");

  Roll(striker);
  // No step has run since the search, so the ball is rolling but not yet current.
  striker.OnContact(other.gameObject());
  EXPECT_EQ(striker.State(), BallState::Move) << "not yet the current ball";

  Steps(4);
  ASSERT_TRUE(levels.Session().CurBall() == &striker);
  striker.OnContact(wall);
  EXPECT_EQ(striker.State(), BallState::Move) << "not a ball";

  other.data.hasIntoHole = true;
  striker.OnContact(other.gameObject());
  EXPECT_EQ(striker.State(), BallState::Move) << "a ball in a hole";
  // The ball in the hole must stay as it was, too.
  EXPECT_EQ(other.State(), BallState::Idle);

  // Cleared so that the hole can't be what stops the last contact; only the missing segment is
  // left to do so.
  other.data.hasIntoHole = false;
  striker.curPath = nullptr;
  striker.mState = BallState::SlipAway;
  striker.OnContact(other.gameObject());
  EXPECT_EQ(striker.State(), BallState::SlipAway) << "a current ball without a segment";
}

}  // namespace
}  // namespace pellora
