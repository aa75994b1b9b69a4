/*
 * Destroys the objects that tweens are working on and checks that those tweens stop without
 * touching the target or calling their completion callbacks, while the others play on. The target
 * may vanish between frames, through another tween's callback in the same frame, or between two
 * steps of one sequence. A sequence that loses the target of any step stops as a whole.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/tween/tween_fixture.h"

namespace pellora::testing {
namespace {

using TweenTarget = TweenTest;

TEST_F(TweenTarget, DestroyedTargetStopsItsTweensAndNobodyElse) {
  auto other = std::make_unique<GameObject>("Other");
  auto counter = std::make_unique<Counter>();
  int completions = 0;
  Tween move = tweens.Move(&object->transform(), {100, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  Tween count = Count(*counter, 500, 1.0f).OnComplete([&] { ++completions; });
  // The sequence loses the target of a step it has not reached yet: it stops as a whole.
  FakeImage veil;
  Sequence sequence = tweens.CreateSequence();
  sequence.Append(Fade(veil, 1.0f, 0.5f)).Append(tweens.Scale(&other->transform(), {2, 2, 2}, 0.5f));
  Tween survivor = Fade(image, 0.5f, 1.0f).OnComplete([&] { ++completions; });

  Play(0.25f);
  // Taken halfway through the veil's fade. The veil itself survives, so an unchanged value later
  // shows that the sequence stopped.
  const float veilAtLoss = veil.alpha;
  // The objects are simply deleted; nobody tells the tweens, which have to notice it themselves.
  object.reset();
  counter.reset();
  other.reset();
  Play(1.0f);
  EXPECT_FALSE(move.Active());
  EXPECT_FALSE(count.Active());
  EXPECT_FALSE(sequence.Active());
  EXPECT_EQ(veil.alpha, veilAtLoss);
  // The one completion is the survivor's. Losing a target does not count as completing.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(image.alpha, 0.5f);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenTarget, TargetDestroyedByAnEarlierTweenInTheSameFrameIsNotTouched) {
  auto doomed = std::make_unique<Counter>();
  int completions = 0;
  // Created before the count, so its callback deletes the counter ahead of the count's turn.
  Fade(image, 1.0f, 0.1f).OnComplete([&] { doomed.reset(); });
  Tween count = Count(*doomed, 100, 1.0f).OnComplete([&] { ++completions; });
  Play(0.5f);
  EXPECT_FALSE(count.Active());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTarget, TargetDestroyedWhileItsSequencePlaysStopsTheSequenceMidStep) {
  auto hand = std::make_unique<GameObject>("Hand");
  Sequence sequence = tweens.CreateSequence();
  // The fade's last step destroys the object the next step moves, within one long frame.
  sequence.Append(Fade(image, 1.0f, 0.2f).OnComplete([&] { hand.reset(); }))
      .Append(tweens.Move(&hand->transform(), {0, 200, 0}, 0.4f))
      .SetLoops(-1);
  // One frame of 0.5 seconds runs 0.3 seconds past the fade and so reaches into the move, whose
  // target has just been deleted.
  tweens.Update(0.5f);
  EXPECT_FALSE(sequence.Active());
  EXPECT_EQ(image.alpha, 1.0f);
  // A further frame must neither start the endless loop again nor leave the stopped sequence among
  // the running tweens.
  tweens.Update(0.5f);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

}  // namespace
}  // namespace pellora::testing
