/*
 * Checks how many fixed steps the engine runs in each frame and what time the two kinds of hook
 * read. StepCounter tallies steps as they come and closes the tally in its frame hook, which works
 * because a frame's fixed steps run before that hook. The tests then compare the list of tallies
 * with patterns worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scene_manager.h"
#include "tests/platform/scene/engine_fixture.h"

namespace pellora::testing {
namespace {

// Counts the fixed steps of each frame and reads the clock in both kinds of hook.
class StepCounter : public Component {
 public:
  void OnFixedStep() override {
    ++stepsThisFrame;
    fixedTimes.push_back(engine().Time().Now());
  }
  void OnFrame() override {
    perFrame.push_back(stepsThisFrame);
    stepsThisFrame = 0;
    frameTimes.push_back(engine().Time().Now());
  }

  int stepsThisFrame = 0;
  std::vector<int> perFrame;
  std::vector<double> fixedTimes;
  std::vector<double> frameTimes;
};

TEST(FrameLoop, NoFixedStepIsLostToRounding) {
  // The pattern is the steps due by each frame's end, less those already run. Frames end at 16.7,
  // 33.3 and 50 ms, so 5 ms steps total 3, 6 and 10, giving 3, 3, 4; 20 ms steps total 0, 1, 2, 3,
  // 4 and 5.
  const struct {
    float fixedStep;
    int frames;
    int steps;
    std::vector<int> pattern;
  } cases[] = {
      {0.005f, 60, 200, {3, 3, 4}},
      {0.005f, 6000, 20000, {3, 3, 4}},
      {0.02f, 60, 50, {0, 1, 1, 1, 1, 1}},
      {1.0f / 60.0f, 600, 600, {1}},
  };
  for (const auto& c : cases) {
    Engine engine("/nonexistent");
    engine.Time().SetFixedDeltaTime(c.fixedStep);
    StepCounter& counter = engine.Scenes().ActiveScene().CreateObject("Counter").AddComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) engine.RunFrame(1.0f / 60.0f);

    ASSERT_EQ(counter.perFrame.size(), static_cast<std::size_t>(c.frames));
    int total = 0;
    for (std::size_t i = 0; i < counter.perFrame.size(); ++i) {
      total += counter.perFrame[i];
      ASSERT_EQ(counter.perFrame[i], c.pattern[i % c.pattern.size()]) << "step " << c.fixedStep << ", frame " << i + 1;
    }
    EXPECT_EQ(total, c.steps) << "step " << c.fixedStep;
    EXPECT_EQ(engine.Time().FixedStepCount(), c.steps) << "step " << c.fixedStep;
    EXPECT_EQ(engine.Time().FrameCount(), c.frames) << "step " << c.fixedStep;
  }
}

class FrameLoopTest : public EngineFixture {
 protected:
  FrameLoopTest() : counter_(scene().CreateObject("Counter").AddComponent<StepCounter>()) {}

  StepCounter& counter_;
};

TEST_F(FrameLoopTest, FixedHooksReadTheStepClockAndFrameHooksTheFrameClock) {
  RunFrames(2);
  ASSERT_EQ(counter_.fixedTimes.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(counter_.fixedTimes[i], 0.005 * static_cast<double>(i + 1), 1e-7);
  ASSERT_EQ(counter_.frameTimes.size(), 2u);
  EXPECT_NEAR(counter_.frameTimes[0], 1.0 / 60.0, 1e-7);
  EXPECT_NEAR(counter_.frameTimes[1], 2.0 / 60.0, 1e-7);
  // Between frames the clock reads the frame's time, not that of the last fixed step.
  EXPECT_DOUBLE_EQ(engine_.Time().Now(), engine_.Time().FrameTime());
  EXPECT_FLOAT_EQ(engine_.Time().DeltaTime(), kFrame);
}

TEST_F(FrameLoopTest, ANewFixedStepTakesEffectFromTheNextStep) {
  // As when the level manager sets the game's step after the first scene ran at the default.
  engine_.Time().SetFixedDeltaTime(0.02f);
  RunFrames(3);
  engine_.Time().SetFixedDeltaTime(0.005f);
  RunFrames(3);
  // By 50 ms the 20 ms steps ran at 20 and 40. The 5 ms steps go on from 40, so the fourth frame,
  // ending at 66.7 ms, runs those at 45, 50, 55, 60 and 65.
  EXPECT_EQ(counter_.perFrame, (std::vector<int>{0, 1, 1, 5, 3, 4}));
}

TEST_F(FrameLoopTest, ALongFrameRunsEveryStepItOwes) {
  engine_.RunFrame(0.1f);
  EXPECT_EQ(counter_.perFrame, (std::vector<int>{20}));
  // A frame of no length owes no step but still calls the frame hook.
  engine_.RunFrame(0.0f);
  EXPECT_EQ(counter_.perFrame, (std::vector<int>{20, 0}));
}

}  // namespace
}  // namespace pellora::testing
