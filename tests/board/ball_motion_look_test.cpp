// What is drawn of a ball over the place the rules give it: sunk in a hole's middle, over the
// brink and lying fallen, gliding back after undo. The ball itself never moves for the look.

#include "board/ball_motion_look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/ball.h"
#include "board/hole.h"
#include "feedback/effect_manager.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/player.h"
#include "platform/scene/game_object.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// Three tiles up the board, the player's ball at the foot; `more` adds pieces.
std::string Column(const std::string& more) {
  // The text is spliced in after the last child, so `more` must be empty or begin with a comma.
  // The tiles at z 0, 1 and 2 end in an open edge at z = 2.5, and the tile at x = 1 gives a hole a
  // place beside the column.
  return R"({"components": [{"type": "Level", "hintDir": []}], "children": [
    {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
    {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
    {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
    {"template": "Board/Tile_Straight", "position": [1, 0, 0]},
    {"template": "Board/PlayerBall", "position": [0, 0, -0.5]})" +
         more + "]}";
}

const std::string HoleAtTheTop = R"(, {"template": "Board/Hole", "position": [0, 0, 2]})";
// The ball at the column's open top end slips off when struck; the hole is out of reach.
const std::string BallAtTheBrink = R"(, {"template": "Board/Ball", "position": [0, 0, 2.5]},
    {"template": "Board/Hole", "position": [1, 0, 0]})";
// With this hole off to the side, a ball swiped up the column passes it and stops at the open end,
// z = 2.5.
const std::string HoleOutOfReach = R"(, {"template": "Board/Hole", "position": [1, 0, 0]})";

class BallMotionLookTest : public testing::GameSceneFixture {
 protected:
  // The level has to be written before Boot loads it. Reduced motion is a static setting, so it is
  // set on every start and no test inherits the value of the one before.
  void Start(const std::string& level, bool reducedMotion = false) {
    WriteLevel(1, level);
    Boot(1, 1);
    EffectManager::SetReducedMotion(reducedMotion);
  }
  void SwipeUp() {
    const Vector3 centre{540, 960, 0};
    Swipe(centre, centre + Vector3{0, 300, 0});
  }
  // The look moves and scales this first child only; the ball's own transform stays where the
  // rules put it.
  static GameObject& Model(Ball& ball) { return *ball.gameObject().Children().front(); }
  // Adding the two positions is right only while the ball's own transform has no rotation or
  // scale.
  static Vector3 Drawn(Ball& ball) { return ball.transform().Position() + Model(ball).transform().LocalPosition(); }
  Ball& PlayerBall() { return *engine().FindObjectOfType<Player>()->mBall; }
  // The player's ball is told apart by its Player component; any other ball will do, as the levels
  // here add at most one.
  Ball& OtherBall() {
    for (Ball* ball : engine().FindObjectsOfType<Ball>()) {
      if (ball->gameObject().GetComponent<Player>() == nullptr) return *ball;
    }
    throw std::logic_error("no other ball");
  }
  // An object that exists but is inactive counts as not shown, so a hidden ring or veil gives
  // null.
  const GameObject* Shown(const char* name) {
    const GameObject* found = engine().Find(name);
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
  }
};

TEST_F(BallMotionLookTest, ADroppedBallIsDrawnSunkInTheMiddleOfItsHoleBelowTheTilesTop) {
  Start(Column(HoleAtTheTop));
  Ball& ball = PlayerBall();
  // Read before the swipe, because sinking shrinks the model.
  const float baseScale = Model(ball).transform().LocalScale().x;
  SwipeUp();
  RunFrames(60);
  ASSERT_TRUE(ball.data.hasIntoHole);
  const Vector3 hole = engine().FindObjectOfType<Hole>()->transform().Position();
  const Vector3 drawn = Drawn(ball);
  EXPECT_NEAR(drawn.x, hole.x, 1e-4f);
  EXPECT_NEAR(drawn.z, hole.z, 1e-4f);
  const float radius = 0.5f * Model(ball).transform().LocalScale().x;
  // The model's scale is its diameter, and a resting ball's centre is at height 0, so the tile's
  // top lies half a diameter below that. With a scale of 0.6, say, the top is at -0.3, and the
  // sunk ball's highest point must be lower still.
  EXPECT_LT(drawn.y + radius, -0.5f * baseScale) << "the sunk ball shows above the tile's top";
  EXPECT_LT(radius, 0.5f * baseScale) << "a sunk ball is drawn a little smaller";
}

TEST_F(BallMotionLookTest, AStruckBallRollsOverTheBrinkAndLiesFallenRingedOnAVeiledBoard) {
  Start(Column(BallAtTheBrink));
  Ball& struck = OtherBall();
  const float baseScale = Model(struck).transform().LocalScale().x;
  // The failure wait counts from the strike, not from the swipe. The 2 s of frames that follow fit
  // inside it only because the ball needs more than 0.5 s to roll up and strike; a faster roll
  // would call for fewer frames.
  SwipeUp();
  // The veil is down, but the failure wait (1.5 s from the strike) is not over.
  RunFrames(120);
  ASSERT_EQ(struck.State(), BallState::SlipAway);
  const Vector3 drawn = Drawn(struck);
  // The edge is at z = 2.5: the model must be drawn beyond 2.8, while the ball itself stays short
  // of 3.1.
  EXPECT_GT(drawn.z, 2.5f + 0.3f) << "it is not drawn past the board's edge";
  EXPECT_LT(struck.transform().Position().z, 2.5f + 0.6f) << "the look moved the ball itself";
  EXPECT_NEAR(Model(struck).transform().LocalScale().x, BallMotionLook::FallenScale * baseScale, 1e-5f);
  EXPECT_GT(drawn.y, LossLook::VeilHeight) << "the fallen ball lies under the veil";
  ASSERT_NE(Shown("LossVeil"), nullptr);
  const GameObject* ring = Shown("LossMark");
  ASSERT_NE(ring, nullptr);
  // The ring is centred on the drawn ball, not on the ball's own position, which lags behind it at
  // the brink.
  EXPECT_NEAR(ring->transform().Position().x, drawn.x, 1e-4f);
  EXPECT_NEAR(ring->transform().Position().z, drawn.z, 1e-4f);
  EXPECT_GT(ring->transform().Position().y, LossLook::VeilHeight);
}

TEST_F(BallMotionLookTest, AnEmptyHoleIsRingedWhenThePlayersBallSinksElsewhere) {
  Start(Column(HoleAtTheTop + R"(, {"template": "Board/Hole", "position": [1, 0, 0]})"));
  SwipeUp();
  RunFrames(90);
  const GameObject* ring = Shown("LossMark");
  ASSERT_NE(ring, nullptr);
  // The player's ball fills the hole at the top, so the ring belongs on the one at x = 1, z = 0.
  EXPECT_NEAR(ring->transform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(ring->transform().Position().z, 0.0f, 1e-4f);
}

TEST_F(BallMotionLookTest, UndoSlidesTheBallBackUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    Start(Column(HoleOutOfReach), reduced);
    SwipeUp();
    RunFrames(60);
    ASSERT_NEAR(PlayerBall().transform().Position().z, 2.5f, 1e-4f);
    levels().Undo();
    RunFrames(1);
    // Looked up after Undo, so the test does not rely on the same ball object outliving it.
    Ball& ball = PlayerBall();
    ASSERT_NEAR(ball.transform().Position().z, -0.5f, 1e-4f) << "undo put the ball back";
    if (reduced) {
      EXPECT_EQ(Model(ball).transform().LocalPosition(), Vector3::Zero()) << "it jumps back at once";
    } else {
      // The slide covers 3 units, from 2.5 back to -0.5. One frame in, the model must still be
      // past 1.5, with less than a third of the way done.
      EXPECT_GT(Drawn(ball).z, 1.5f) << "it is drawn back at once, with no slide";
    }
    // The cast drops a part frame, and the 2 extra frames make up for it: a slide of 0.33 s would
    // give 19 + 2 = 21 frames.
    RunFrames(static_cast<int>(BallMotionLook::SlideSeconds * 60.0f) + 2);
    EXPECT_EQ(Model(ball).transform().LocalPosition(), Vector3::Zero()) << "the slide ends where the ball is";
  }
}

}  // namespace
}  // namespace pellora
