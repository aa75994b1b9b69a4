/*
 * Steps a TweenManager by hand and checks the values it writes, the callbacks it fires and the
 * handles it gives out. A test starts tweens on the fixture's objects, moves time on with Update
 * or Play, then reads the animated object back. Time passes only through those calls, so each
 * expected value follows from the seconds played, the ease and the start value. Callbacks run
 * inside Update or Kill(true), which is why tests capture their counters and handles by reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "tests/platform/tween/tween_fixture.h"

namespace pellora::testing {
namespace {

using TweenPlay = TweenTest;

TEST_F(TweenPlay, MoveEasesByDefaultAndLandsExactlyOnItsTarget) {
  const Vector3 target(313, 964, 0);
  int completions = 0;
  bool activeInCallback = true;
  // Declared before it is assigned because the callback reads the handle through a reference when
  // the tween completes, long after the assignment.
  Tween move;
  move = tweens.Move(&object->transform(), target, 1.0f).OnComplete([&] {
    ++completions;
    activeInCallback = move.Active();
  });

  Play(0.5f);
  // The default curve is a quadratic ease-out: three quarters of the way at half time.
  EXPECT_NEAR(Position().x, 313 * 0.75f, 1e-3f);
  // Ease-out at half time gives 1 - (1 - 0.5)^2 = 0.75, so y is 723 of 964.
  EXPECT_NEAR(Position().y, 964 * 0.75f, 1e-3f);
  EXPECT_TRUE(move.Active());

  Play(0.5f);
  // Compared exactly, unlike the halfway check: the last step must land on the target itself, with
  // no rounding left over from 60 float steps.
  EXPECT_EQ(Position().x, 313.0f);
  EXPECT_EQ(Position().y, 964.0f);
  EXPECT_EQ(completions, 1);
  // A tween already counts as over while its own completion callback runs.
  EXPECT_FALSE(activeInCallback);
  EXPECT_FALSE(move.Active());
  EXPECT_EQ(tweens.RunningCount(), 0u);

  Play(1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlay, StartValueIsWhatTheTargetHoldsOnTheFirstUpdate) {
  Tween scale = tweens.Scale(&object->transform(), {3, 3, 3}, 1.0f).SetEase(Ease::Linear);
  // Set after the tween was created but before its first update, so the start is 2 and half time
  // gives 2 + (3 - 2) * 0.5 = 2.5. A start read at creation would miss this value.
  object->transform().SetLocalScale({2, 2, 2});
  Play(0.5f);
  EXPECT_NEAR(object->transform().LocalScale().x, 2.5f, 1e-4f);

  // A given start wins over the value the target holds.
  image.alpha = 0.9f;
  // No getter is passed here, so the 0.9 has no way in: 0.25 s of a linear second from 0 gives
  // 0.25.
  tweens
      .FromTo<float>(
          &image, [this](float a) { image.alpha = a; }, 0.0f, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  tweens.Update(0.25f);
  EXPECT_NEAR(image.alpha, 0.25f, 1e-6f);
  EXPECT_TRUE(scale.Active());
}

TEST_F(TweenPlay, SnappingRoundsEveryStepOfAMove) {
  for (const bool snapping : {false, true}) {
    object->transform().SetLocalPosition({0, 0, 0});
    tweens.Move(&object->transform(), {-200, 7, 0}, 0.8f, snapping);
    bool sawFraction = false;
    // 48 frames of 1/60 s make up the whole 0.8 s of the move.
    for (int frame = 0; frame < 48; ++frame) {
      tweens.Update(Frame);
      const Vector3 p = Position();
      const bool whole = p.x == std::round(p.x) && p.y == std::round(p.y);
      EXPECT_TRUE(whole || !snapping) << "frame " << frame;
      sawFraction = sawFraction || !whole;
    }
    // Also demands fractions when snapping is off; without that, a move that always rounded would
    // pass.
    EXPECT_EQ(sawFraction, !snapping);
    EXPECT_EQ(Position(), Vector3(-200, 7, 0));
  }
}

TEST_F(TweenPlay, IntValueCountsInWholeStepsToItsEndBothWays) {
  for (const auto& [from, to] : {std::pair{0, 200}, std::pair{1250, 750}}) {
    coins.value = from;
    int completions = 0;
    std::vector<int> seen;
    // The update callback must run on the final frame too: one second is 60 frames and 60 entries
    // are required.
    Count(coins, to, 1.0f).OnUpdate([&] { seen.push_back(coins.value); }).OnComplete([&] { ++completions; });
    Play(1.0f);
    ASSERT_EQ(seen.size(), 60u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
      // The product is never negative when a step goes the same way as the whole count. From 1250
      // to 750, a step of -8 gives -8 * -500 = 4000. A repeated value gives 0 and is allowed.
      EXPECT_GE((seen[i] - seen[i - 1]) * (to - from), 0) << "step " << i;
    }
    EXPECT_EQ(coins.value, to);
    EXPECT_EQ(completions, 1);
  }
}

// With a linear ease from 0 to 1, a second Yoyo loop runs backwards, so 0.25 s into it alpha is 1
// - 0.25 = 0.75. Incremental carries on from the last end, giving 1.25 and then 2.25. An even
// number of Yoyo loops finishes back at the start, an odd number at the end.
TEST_F(TweenPlay, LoopTypesRepeatRestartBackAndForthOrOnward) {
  const struct {
    LoopType type;
    int loops;
    // Alpha at 0.25 s into each of the first three loops, then at the end.
    float inLoop[3];
    float atEnd;
  } cases[] = {
      {LoopType::Restart, 3, {0.25f, 0.25f, 0.25f}, 1.0f},
      {LoopType::Yoyo, 3, {0.25f, 0.75f, 0.25f}, 1.0f},
      {LoopType::Yoyo, 4, {0.25f, 0.75f, 0.25f}, 0.0f},
      {LoopType::Incremental, 3, {0.25f, 1.25f, 2.25f}, 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    // Each case leaves alpha at its own end value, and the next tween reads its start from there,
    // so it is reset first.
    image.alpha = 0.0f;
    int completions = 0;
    Tween fade =
        Fade(image, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    for (const float expected : c.inLoop) {
      // 0.25 and 0.75 are exact in binary, so every pass ends precisely on a loop boundary.
      tweens.Update(0.25f);
      EXPECT_NEAR(image.alpha, expected, 1e-5f);
      tweens.Update(0.75f);
    }
    // Plays the loops beyond the three sampled ones; only the case with four loops needs it.
    for (int i = 3; i < c.loops; ++i) tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(image.alpha, c.atEnd);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fade.Active());
  }
}

TEST_F(TweenPlay, KillStopsWhereItIsAndCompleteKillJumpsToTheEnd) {
  int completions = 0;
  Tween fade = Fade(image, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  tweens.Update(0.5f);
  fade.Kill();
  tweens.Update(0.5f);
  EXPECT_NEAR(image.alpha, 0.5f, 1e-6f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(fade.Active());

  // An endless loop completes at the end of the loop under way.
  image.alpha = 0.0f;
  Tween pulse = Fade(image, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
  // 1.25 s is a quarter into the second loop, which runs from 1 back to 0, so completing lands on
  // 0 and not on 1.
  tweens.Update(1.25f);
  pulse.Kill(true);
  EXPECT_EQ(image.alpha, 0.0f);
  EXPECT_EQ(completions, 1);
  // The handle is finished by now, so a second completing kill must not fire the callback again.
  pulse.Kill(true);
  EXPECT_EQ(completions, 1);

  // Completing a tween that never ran reads its start and lands on its end.
  object->transform().SetLocalPosition({5, 0, 0});
  tweens.Move(&object->transform(), {9, 0, 0}, 2.0f).Kill(true);
  EXPECT_EQ(Position(), Vector3(9, 0, 0));
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenPlay, StaleHandleLeavesTheTweenInItsOldPlaceAlone) {
  Tween old = Fade(image, 1.0f, 0.1f);
  Play(0.2f);
  // Everything below relies on this handle being stale, so the test stops here if it is not.
  ASSERT_FALSE(old.Active());

  int completions = 0;
  Tween fresh = Count(coins, 10, 1.0f).OnComplete([&] { ++completions; });
  old.Kill();
  old.Kill(true);
  // The setters must accept a stale handle and chain on, yet leave the running tween's ease, loops
  // and callback as they were.
  old.SetEase(Ease::InBack).SetLoops(5).OnComplete([] { FAIL() << "stale handle reached a new tween"; });
  EXPECT_EQ(old.Duration(), 0.0f);
  EXPECT_TRUE(fresh.Active());
  Play(1.0f);
  EXPECT_EQ(coins.value, 10);
  EXPECT_EQ(completions, 1);

  // A default handle and one that outlived its manager do nothing either.
  Tween none;
  none.Kill(true);
  EXPECT_FALSE(none.Active());
  Tween orphan;
  {
    // The inner scope destroys the manager while its tween is still running, leaving the handle
    // with nothing behind it.
    TweenManager gone;
    orphan = gone.To<float>(
        &image, [this] { return image.alpha; }, [this](float a) { image.alpha = a; }, 1.0f, 1.0f);
    EXPECT_TRUE(orphan.Active());
  }
  orphan.Kill(true);
  EXPECT_FALSE(orphan.Active());
}

TEST_F(TweenPlay, CallbacksMayKillTweensAndStartNewOnes) {
  int completions = 0;
  // Killing itself from its update: stops at once, never completes.
  Tween self;
  self = Fade(image, 1.0f, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { ++completions; });
  // Completing itself from its update: lands on the end, completes once.
  Tween finisher;
  finisher = Count(coins, 50, 1.0f).OnUpdate([&] { finisher.Kill(true); }).OnComplete([&] { ++completions; });
  tweens.Update(Frame);
  EXPECT_FALSE(self.Active());
  EXPECT_EQ(coins.value, 50);
  // Only the finisher may count: the tween that killed itself must not complete.
  EXPECT_EQ(completions, 1);
  const float alphaAfterKill = image.alpha;

  // One tween's completion kills a later one before its turn and starts another, which waits
  // for the next frame.
  object->transform().SetLocalPosition({0, 0, 0});
  Tween victim;
  Tween follower;
  // Started before the victim, so its turn in a frame comes first. 0.1 s is six frames: five play
  // below, and the sixth fires this callback before the victim moves.
  Count(coins, 60, 0.1f).OnComplete([&] {
    victim.Kill();
    follower = Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
  });
  victim = tweens.Move(&object->transform(), {100, 0, 0}, 1.0f);
  for (int frame = 0; frame < 5; ++frame) tweens.Update(Frame);
  const Vector3 beforeKill = Position();
  tweens.Update(Frame);
  EXPECT_EQ(coins.value, 60);
  EXPECT_FALSE(victim.Active());
  EXPECT_EQ(Position(), beforeKill);
  EXPECT_TRUE(follower.Active());
  // Unchanged alpha shows that the follower got no update in the frame that started it. Half of
  // its 0.5 s then takes alpha linearly to half.
  EXPECT_EQ(image.alpha, alphaAfterKill);
  Play(0.25f);
  EXPECT_NEAR(image.alpha, alphaAfterKill * 0.5f, 1e-4f);
  EXPECT_EQ(Position(), beforeKill);
}

}  // namespace
}  // namespace pellora::testing
