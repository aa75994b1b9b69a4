/*
 * Strikes a resting ball through a direct contact call, with no frames run, and reads back which
 * clips and OS calls came out. The constructor lays the track and both balls, SetUp gives the
 * striker its path and makes it current, then each test calls OnContact and compares the recorded
 * lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/ball.h"
#include "board/tile.h"
#include "feedback/audio_manager.h"
#include "feedback/vibrate_manager.h"
#include "level/level_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "tests/board/board_fixture.h"
#include "tests/feedback/feedback_fixture.h"

namespace pellora {
namespace {

// The current ball rolling up a column strikes a resting ball one tile ahead.
class BallHitFeedbackTest : public testing::FeedbackFixture {
 protected:
  BallHitFeedbackTest() {
    // Each path reaches half a tile either side of its centre, so the three join end to end from z
    // = -0.5 to 2.5, and the struck ball at 1.5 rests where the second meets the third.
    for (float z : {0.0f, 1.0f, 2.0f}) {
      GameObject& object = engine_.Scenes().ActiveScene().CreateObject("Tile");
      object.transform().SetPosition({0, 0, z});
      object.AddComponent<Tile>().paths = {
          {{Vector3{0, 0, -0.5f}, Vector3{0, 0, 0.5f}}, {}, {}, Direction::Up, 0, PathType::Straight}};
    }
    striker_ = &AddBall({0, 0, -0.5f}, "Striker");
    struck_ = &AddBall({0, 0, 1.5f}, "Struck");
  }

  // A fatal assertion needs a function returning void, so the path search sits here and not in the
  // constructor.
  void SetUp() override {
    ASSERT_TRUE(striker_->TryFindPath(Direction::Up));
    levels_.Session().SetCurBall(striker_);
  }

  Ball& AddBall(Vector3 position, const std::string& name) {
    return testing::MakeBall(engine_, levels_, position, name);
  }

  LevelManager levels_{engine_};
  Ball* striker_ = nullptr;
  Ball* struck_ = nullptr;
};

TEST_F(BallHitFeedbackTest, AHitPlaysBallHitAndAsksForOneMediumVibration) {
  striker_->OnContact(struck_->gameObject());
  EXPECT_EQ(Played(), std::vector<std::string>{"BallHit"});
  EXPECT_EQ(OsCalls(), (std::vector<std::string>{"getSystemService(vibrator)", "hasVibrator()", "vibrate(30)"}));
}

TEST_F(BallHitFeedbackTest, WithBothSwitchesOffAHitIsSilentAndStill) {
  AudioManager::SetHasSound(false);
  VibrateManager::SetIsVibrate(false);
  striker_->OnContact(struck_->gameObject());
  EXPECT_EQ(striker_->State(), BallState::SlowDown) << "the hit itself still happened";
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(OsCalls().empty());
}

}  // namespace
}  // namespace pellora
