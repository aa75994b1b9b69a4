#include <gtest/gtest.h>

#include "tests/platform/tween/tween_fixture.h"

namespace pellora::testing {
namespace {

class SequencePlay : public TweenTest {
 protected:
  // The hint gesture's loop: fade in, slide 200 units, fade out, over and over.
  Sequence HintSequence(Vector3 slide) {
    image.alpha = 0.0f;
    object->transform().SetLocalPosition({0, 0, 0});
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Fade(image, 1.0f, 0.3f))
        .Append(tweens.Move(&object->transform(), slide, 0.8f))
        .Append(Fade(image, 0.0f, 0.3f))
        .SetLoops(-1, LoopType::Restart);
    return sequence;
  }

  // Plays whole frames up to `seconds` since the manager started.
  void PlayTo(float seconds) {
    const int frame = static_cast<int>(std::lround(seconds / Frame));
    for (; frames_ < frame; ++frames_) tweens.Update(Frame);
  }

 private:
  int frames_ = 0;
};

TEST_F(SequencePlay, HintFadesSlidesAndFadesThenRestartsFromItsStartValues) {
  const Sequence hint = HintSequence({-200, 0, 0});
  EXPECT_NEAR(hint.Duration(), 1.4f, 1e-6f);

  // Every step uses the default quadratic ease-out: 0.75 of the way at half its time.
  const struct {
    float at;
    float alpha;
    float x;
  } samples[] = {
      {0.15f, 0.75f, 0.0f},  {0.3f, 1.0f, 0.0f},      {0.7f, 1.0f, -150.0f},
      {1.1f, 1.0f, -200.0f}, {1.25f, 0.25f, -200.0f}, {1.55f, 0.75f, 0.0f},
      {2.1f, 1.0f, -150.0f}, {2.65f, 0.25f, -200.0f}, {4.2f + 0.7f, 1.0f, -150.0f},
  };
  for (const auto& s : samples) {
    PlayTo(s.at);
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(image.alpha, s.alpha, 1e-3f);
    EXPECT_NEAR(Position().x, s.x, 1e-2f);
    EXPECT_EQ(Position().y, 0.0f);
  }

  // The first frame of each loop starts again from alpha 0 at the origin.
  for (const int loop : {6, 7}) {
    PlayTo(1.4f * static_cast<float>(loop) + Frame);
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    EXPECT_NEAR(image.alpha, 0.11f, 0.01f);
  }
  EXPECT_TRUE(hint.Active());
}

TEST_F(SequencePlay, ReplacingTheHintLeavesACoinCountToFinishExactlyOnce) {
  int completions = 0;
  int oldUpdates = 0;
  Sequence first = HintSequence({0, 200, 0});
  first.OnUpdate([&] { ++oldUpdates; });
  Count(coins, 200, 1.0f).OnComplete([&] { ++completions; });
  PlayTo(0.5f);

  // What showing the hint again does: reset the image, kill the old sequence, build a new one.
  first.Kill();
  const int updatesAtKill = oldUpdates;
  const Sequence second = HintSequence({-200, 0, 0});
  EXPECT_FALSE(first.Active());
  EXPECT_EQ(tweens.RunningCount(), 2u);

  PlayTo(1.0f);
  EXPECT_EQ(coins.value, 200);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(oldUpdates, updatesAtKill);
  EXPECT_EQ(Position().y, 0.0f);
  // Half a second into the new sequence: a quarter through its slide, eased to 0.4375.
  EXPECT_NEAR(Position().x, -87.5f, 1e-2f);
  PlayTo(3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(second.Active());
  EXPECT_EQ(tweens.RunningCount(), 1u);
}

TEST_F(SequencePlay, LoopTypesReplayTheWholeTimeline) {
  // x by 10 over the first second, then half a second of rest, twice or three times.
  const struct {
    LoopType type;
    int loops;
    float at[4];
    float x[4];
  } cases[] = {
      {LoopType::Restart, 3, {0.5f, 1.25f, 2.0f, 4.5f}, {5, 10, 5, 10}},
      {LoopType::Incremental, 3, {0.5f, 1.25f, 2.0f, 4.5f}, {5, 10, 15, 30}},
      // Backwards the rest comes first: 1.5 + 0.5 is still at 10, 1.5 + 1.0 is halfway back.
      {LoopType::Yoyo, 2, {0.5f, 2.0f, 2.5f, 3.0f}, {5, 10, 5, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenManager manager;
    object->transform().SetLocalPosition({0, 0, 0});
    int stepCompletions = 0;
    int completions = 0;
    Sequence sequence = manager.CreateSequence();
    sequence.Append(manager.Move(&object->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
      ++stepCompletions;
    }));
    sequence.AppendInterval(0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    float now = 0.0f;
    for (int i = 0; i < 4; ++i) {
      manager.Update(c.at[i] - now);
      now = c.at[i];
      EXPECT_NEAR(Position().x, c.x[i], 1e-4f) << "at " << now;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stepCompletions, c.type == LoopType::Yoyo ? 1 : c.loops);
  }
}

TEST_F(SequencePlay, InsertedTweensOverlapAndTheLaterOneRulesASharedValue) {
  Sequence sequence = tweens.CreateSequence();
  sequence.Append(Fade(image, 1.0f, 1.0f).SetEase(Ease::Linear))
      .Insert(0.25f, Fade(image, 0.0f, 0.25f).SetEase(Ease::Linear))
      .Insert(0.5f, tweens.Move(&object->transform(), {100, 0, 0}, 1.0f).SetEase(Ease::Linear))
      .Append(tweens.Scale(&object->transform(), {2, 2, 2}, 0.5f).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

  // The short fade wins while it plays, then hands the alpha back to the long one.
  const struct {
    float step;
    float alpha;
    float x;
    float scale;
  } samples[] = {
      {0.25f, 0.25f, 0, 1}, {0.25f, 0.0f, 0, 1},      {0.25f, 0.75f, 25, 1}, {0.25f, 1.0f, 50, 1},
      {0.5f, 1.0f, 100, 1}, {0.25f, 1.0f, 100, 1.5f}, {0.25f, 1.0f, 100, 2},
  };
  float now = 0.0f;
  for (const auto& s : samples) {
    tweens.Update(s.step);
    now += s.step;
    SCOPED_TRACE(now);
    EXPECT_NEAR(image.alpha, s.alpha, 1e-5f);
    EXPECT_NEAR(Position().x, s.x, 1e-4f);
    EXPECT_NEAR(object->transform().LocalScale().x, s.scale, 1e-5f);
  }
  EXPECT_FALSE(sequence.Active());
}

TEST_F(SequencePlay, SequenceKilledBeforeItsFirstFrameTouchesNothing) {
  int completions = 0;
  Count(coins, 20, 1.0f).OnComplete([&] { ++completions; });
  Tween fade = Fade(image, 1.0f, 0.3f);
  Tween slide = tweens.Move(&object->transform(), {-200, 0, 0}, 0.8f);
  Sequence sequence = tweens.CreateSequence();
  sequence.Append(fade).Append(slide).SetLoops(-1).OnUpdate([] { FAIL() << "killed sequence ran"; });
  sequence.Kill();
  EXPECT_FALSE(fade.Active());
  EXPECT_FALSE(slide.Active());
  EXPECT_EQ(tweens.RunningCount(), 1u);

  PlayTo(1.0f);
  EXPECT_EQ(image.alpha, 0.0f);
  EXPECT_EQ(Position(), Vector3(0, 0, 0));
  EXPECT_EQ(coins.value, 20);
  EXPECT_EQ(completions, 1);

  // Completed instead, it jumps through every step to its end at once.
  image.alpha = 0.0f;
  Sequence shown = tweens.CreateSequence();
  shown.Append(Fade(image, 1.0f, 0.3f)).Append(tweens.Move(&object->transform(), {0, 9, 0}, 0.8f));
  shown.OnComplete([&] { ++completions; }).Kill(true);
  EXPECT_EQ(image.alpha, 1.0f);
  EXPECT_EQ(Position(), Vector3(0, 9, 0));
  EXPECT_EQ(completions, 2);
}

TEST_F(SequencePlay, StepCallbackKillingItsSequenceStopsTheRestOfIt) {
  int completions = 0;
  for (const bool fromUpdate : {false, true}) {
    Sequence sequence = tweens.CreateSequence();
    Tween fade = Fade(image, 1.0f, 0.2f);
    if (fromUpdate) {
      fade.OnUpdate([&] { sequence.Kill(); });
    } else {
      fade.OnComplete([&] { sequence.Kill(); });
    }
    sequence.Append(fade).Append(tweens.Move(&object->transform(), {50, 0, 0}, 0.2f)).OnComplete([&] {
      ++completions;
    });
    // One long frame runs past both steps: the move must not start after the kill.
    tweens.Update(0.5f);
    EXPECT_EQ(image.alpha, 1.0f);
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    EXPECT_FALSE(sequence.Active());
    EXPECT_EQ(completions, 0);
  }

  // Completing its own sequence from a step finishes every step once.
  Sequence finished = tweens.CreateSequence();
  finished.Append(Fade(image, 0.0f, 0.2f).OnComplete([&] { finished.Kill(true); }))
      .Append(tweens.Move(&object->transform(), {50, 0, 0}, 0.2f))
      .OnComplete([&] { ++completions; });
  tweens.Update(0.25f);
  EXPECT_EQ(image.alpha, 0.0f);
  EXPECT_EQ(Position(), Vector3(50, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

}  // namespace
}  // namespace pellora::testing
