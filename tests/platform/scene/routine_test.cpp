/*
 * Checks when coroutine routines resume and when they are freed. Runner holds the routines under
 * test and notes a label with the frame number at each step, so a test can compare exact frames.
 * FrameGuard, placed inside a routine, shows through a flag whether its coroutine frame still
 * exists, which tells a routine that was ended from one that merely stays silent. TimedStarter
 * begins a wait at a chosen fixed step or in a frame hook. Together they cover the clock a wait
 * counts from, routines starting others, and the ways a routine ends: finishing, being stopped,
 * and its object being hidden or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "tests/platform/scene/engine_fixture.h"

namespace pellora::testing {
namespace {

// Clears its flag when the coroutine frame that holds it is freed.
struct FrameGuard {
  // The flag is set when the routine's body reaches the guard and cleared when the coroutine frame
  // goes, whether the body finished or was dropped at a wait. The flag must outlive the routine.
  explicit FrameGuard(bool& alive_) : alive(alive_) { alive = true; }
  ~FrameGuard() { alive = false; }
  bool& alive;
};

// Runs the routines under test and notes "<label>@<frame>" at each of their steps.
class Runner : public Component {
 public:
  explicit Runner(Journal& journal) : journal_(journal) {}

  void Note(const std::string& label) {
    journal_.push_back(label + "@" + std::to_string(engine().Time().FrameCount()));
  }

  // The label is taken by value so that the coroutine frame owns a copy; a reference to a
  // temporary string would dangle after the first wait.
  Routine WaitOnce(float seconds, std::string label) {
    co_await Wait(seconds);
    Note(label);
  }
  Routine EveryFrame(std::string label, bool& alive) {
    const FrameGuard guard(alive);
    // Never finishes by itself, so a cleared flag proves that something outside ended it.
    for (;;) {
      co_await NextFrame();
      Note(label);
    }
  }
  Routine Sequence() {
    co_await Wait(0.5f);
    Note("half");
    co_await Wait(1.0f);
    Note("then one more");
    co_await NextFrame();
    Note("next");
  }
  Routine HideSelfThenWait(bool& alive) {
    const FrameGuard guard(alive);
    co_await NextFrame();
    // Hiding ends the object's routines, but this one is running and cannot be freed under its own
    // feet. It goes on to its next wait and is dropped there.
    gameObject().SetActive(false);
    Note("still running until it waits");
    co_await NextFrame();
    Note("must not run");
  }
  Routine DestroySelfThenWait() {
    co_await NextFrame();
    // The object goes at the end of this frame, taking the routine with it, so the second wait
    // never resumes.
    engine().Destroy(gameObject());
    co_await NextFrame();
    Note("must not run");
  }
  Routine StopAllThenWait() {
    co_await NextFrame();
    // Called from inside one of the routines it stops: the caller still writes its note and ends
    // at its next wait.
    StopAllRoutines();
    Note("stopped");
    co_await NextFrame();
    Note("must not run");
  }
  Routine Spawner(int children) {
    co_await NextFrame();
    // Adds many routines to the component while one of its own is being resumed, so the engine
    // must cope with the collection growing at that moment.
    for (int i = 0; i < children; ++i) StartRoutine(WaitOnce(0.01f, "child" + std::to_string(i)));
    StartRoutine(FirstStepThenNextFrame("grandchild"));
    Note("spawner");
  }
  Routine StartOn(Runner& other) {
    co_await NextFrame();
    Note("starter");
    // A wait of zero is over as soon as it begins, so the frame in which it resumes depends only
    // on when the other component's routines get their turn.
    other.StartRoutine(other.WaitOnce(0.0f, "started"));
  }
  Routine FirstStepThenNextFrame(std::string label) {
    Note(label + " first step");
    co_await NextFrame();
    Note(label);
  }

  std::function<void(Runner&)> atStart;
  std::function<void(Runner&)> atFrame;

  void OnStart() override {
    // The member is emptied before the call, so the function runs once, and the temporary keeps it
    // alive while it runs.
    if (atStart) std::exchange(atStart, nullptr)(*this);
  }
  void OnFrame() override {
    if (atFrame) std::exchange(atFrame, nullptr)(*this);
  }

 private:
  Journal& journal_;
};

// Starts one routine at a chosen moment: in a fixed step of a frame, or in a frame hook.
class TimedStarter : public Component {
 public:
  TimedStarter(Journal& journal, int frame, int fixedStep, float seconds, std::string label)
      : journal_(journal), frame_(frame), fixedStep_(fixedStep), seconds_(seconds), label_(std::move(label)) {}

  void OnFixedStep() override {
    ++step_;
    // Steps are counted from 1 within each frame, and the frame count already includes the frame
    // in progress.
    if (engine().Time().FrameCount() == frame_ && step_ == fixedStep_) StartRoutine(Run());
  }
  void OnFrame() override {
    if (engine().Time().FrameCount() == frame_ && fixedStep_ == 0) StartRoutine(Run());
    // Fixed steps come before the frame hook, so clearing here makes the next frame count from 1
    // again.
    step_ = 0;
  }

 private:
  Routine Run() {
    co_await Wait(seconds_);
    journal_.push_back(label_ + "@" + std::to_string(engine().Time().FrameCount()));
  }

  Journal& journal_;
  int frame_ = 0;
  int fixedStep_ = 0;
  float seconds_ = 0.0f;
  std::string label_;
  int step_ = 0;
};

class RoutineTest : public EngineFixture {
 protected:
  Runner& MakeRunner(const std::string& name = "Runner") {
    return scene().CreateObject(name).AddComponent<Runner>(journal_);
  }
};

TEST_F(RoutineTest, WaitResumesInTheFirstFrameWhoseTimeHasPassedItsEnd) {
  // Frames end at n/60 s; the fixed steps of frame 1 at 0.005, 0.010 and 0.015 s.
  const struct {
    const char* label;
    int frame;
    int fixedStep;  // 0: in the frame hook
    float seconds;
    int resumesIn;
  } cases[] = {
      {"frame 1 + 0.5", 1, 0, 0.5f, 31},
      {"frame 1 + 0.01", 1, 0, 0.01f, 2},
      {"frame 2 + 1/60", 2, 0, 1.0f / 60.0f, 3},
      // Counted from the step: 0.005 + 0.01 has passed by the end of frame 1.
      {"step 1 of frame 1 + 0.01", 1, 1, 0.01f, 1},
      {"step 1 of frame 1 + 0.012", 1, 1, 0.012f, 2},
      {"step 3 of frame 1 + 0.0015", 1, 3, 0.0015f, 1},
      {"step 3 of frame 1 + 0.002", 1, 3, 0.002f, 2},
  };
  for (const auto& c : cases) {
    scene().CreateObject(c.label).AddComponent<TimedStarter>(journal_, c.frame, c.fixedStep, c.seconds, c.label);
  }
  // Before the first frame, at time 0: the 30th frame ends at 0.5 s exactly.
  Runner& early = MakeRunner();
  early.StartRoutine(early.WaitOnce(0.5f, "before frame 1 + 0.5"));
  RunFrames(40);

  Journal expected = {"before frame 1 + 0.5@30"};
  for (const auto& c : cases) expected.push_back(std::string(c.label) + "@" + std::to_string(c.resumesIn));
  Journal got = TakeJournal();
  // Both lists are sorted because only the frame of each resume matters here, not the order within
  // a frame.
  std::sort(got.begin(), got.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got, expected);
}

// The frame clock is a sum of float frame lengths that fall short of their decimal values: 50
// frames of 0.01 s end 1.1e-8 s before 0.5 s. A wait of whole frames still ends with its last
// frame, not one frame later.
TEST(Routine, AWaitOfWholeFramesEndsWithItsLastFrameAtAnyFrameRate) {
  const struct {
    float frame;
    float seconds;
    int resumesIn;
  } cases[] = {
      {0.01f, 0.5f, 50},
      {0.01f, 1.5f, 150},
      {0.02f, 0.2f, 10},
      {0.02f, 1.0f, 50},
  };
  for (const auto& c : cases) {
    Engine engine("/nonexistent");
    Journal journal;
    Runner& runner = engine.Scenes().ActiveScene().CreateObject("Runner").AddComponent<Runner>(journal);
    runner.StartRoutine(runner.WaitOnce(c.seconds, "done"));
    // One frame more than needed, so that a late resume shows up in the journal with the wrong
    // number instead of as an empty list.
    for (int i = 0; i < c.resumesIn + 1; ++i) engine.RunFrame(c.frame);
    EXPECT_EQ(journal, Journal{"done@" + std::to_string(c.resumesIn)})
        << c.seconds << " s in frames of " << c.frame << " s";
  }
}

TEST_F(RoutineTest, ARoutineReadsLikeItsSteps) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Sequence());
  RunFrames(100);
  // 0.5 s after time 0, then 1.0 s after the end of frame 30.
  EXPECT_EQ(TakeJournal(), (Journal{"half@30", "then one more@90", "next@91"}));
  EXPECT_FALSE(runner.HasRoutines());
}

TEST_F(RoutineTest, NextFrameResumesInTheNextFrameNotThisOne) {
  Runner& runner = MakeRunner();
  bool alive = false;
  // Routines are resumed after the frame hooks of the same frame, so one started here could
  // wrongly get its first tick in frame 1. It must wait for frame 2.
  runner.atFrame = [&](Runner& self) { self.StartRoutine(self.EveryFrame("tick", alive)); };
  RunFrames(3);
  EXPECT_EQ(TakeJournal(), (Journal{"tick@2", "tick@3"}));
}

TEST_F(RoutineTest, RoutinesStartedByARoutineRunToTheirFirstWaitAndNoFurther) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.Spawner(40));
  RunFrames(1);
  // StartRoutine runs a new routine up to its first wait before it returns, so the grandchild's
  // first step is noted ahead of the spawner's own line. The children have only begun to wait.
  EXPECT_EQ(TakeJournal(), (Journal{"grandchild first step@1", "spawner@1"}));

  RunFrames(1);
  Journal expected;
  // The children's waits began at the end of frame 1 and last 10 ms, so they are over by 26.7 ms,
  // inside frame 2, and resume in the order they were started.
  for (int i = 0; i < 40; ++i) expected.push_back("child" + std::to_string(i) + "@2");
  expected.push_back("grandchild@2");
  EXPECT_EQ(TakeJournal(), expected);
  EXPECT_FALSE(runner.HasRoutines());
}

// The other component had no routine before: whether its turn in this frame's pass has come
// decides when a wait that is already over ends.
TEST_F(RoutineTest, ARoutineStartedOnAnotherComponentRunsInThisFrameIfItsTurnIsStillToCome) {
  const struct {
    bool laterInOrder;
    std::int64_t framesAfterStarter;
  } cases[] = {{true, 0}, {false, 1}};
  for (const auto& c : cases) {
    Runner& first = MakeRunner("First");
    Runner& second = MakeRunner("Second");
    Runner& starter = c.laterInOrder ? first : second;
    starter.StartRoutine(starter.StartOn(c.laterInOrder ? second : first));
    // The count is that of the last finished frame, and the starter's first wait ends in the next
    // one. The first case begins at frame 1; the second at frame 5, after three frames and one for
    // clearing up.
    const std::int64_t starterFrame = engine_.Time().FrameCount() + 1;
    RunFrames(3);
    EXPECT_EQ(TakeJournal(), (Journal{"starter@" + std::to_string(starterFrame),
                                      "started@" + std::to_string(starterFrame + c.framesAfterStarter)}))
        << (c.laterInOrder ? "later" : "earlier");
    // Clears both runners away so that the next case has only its own two in the order.
    engine_.Destroy(first.gameObject());
    engine_.Destroy(second.gameObject());
    RunFrames(1);
  }
}

TEST_F(RoutineTest, HidingTheObjectEndsItsRoutinesForGood) {
  Runner& runner = MakeRunner();
  bool alive = false;
  runner.StartRoutine(runner.EveryFrame("tick", alive));
  RunFrames(2);
  runner.gameObject().SetActive(false);
  // Hiding frees the suspended coroutine at once, without waiting for a frame.
  EXPECT_FALSE(alive);
  EXPECT_FALSE(runner.HasRoutines());
  RunFrames(2);
  // Showing the object again does not bring the old routine back, so the ticks stop at frame 2.
  runner.gameObject().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), (Journal{"tick@1", "tick@2"}));
}

TEST_F(RoutineTest, AHiddenParentEndsTheRoutinesBelowIt) {
  GameObject& panel = scene().CreateObject("Panel");
  Runner& runner = Child(panel, "Coin").AddComponent<Runner>(journal_);
  bool alive = false;
  runner.StartRoutine(runner.EveryFrame("tick", alive));
  // The runner's own object keeps its active flag; being hidden through its parent is enough to
  // end the routine.
  panel.SetActive(false);
  EXPECT_FALSE(alive);
  panel.SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
  Runner& runner = MakeRunner();
  bool alive = false;
  runner.StartRoutine(runner.EveryFrame("tick", alive));
  RunFrames(1);
  engine_.Destroy(runner.gameObject());
  EXPECT_TRUE(alive);  // freed with its object at the end of the frame
  RunFrames(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(TakeJournal(), (Journal{"tick@1"}));
}

TEST_F(RoutineTest, StopAllRoutinesEndsThemAndLaterOnesStillRun) {
  Runner& runner = MakeRunner();
  bool first = false;
  bool second = false;
  runner.StartRoutine(runner.EveryFrame("a", first));
  runner.StartRoutine(runner.EveryFrame("b", second));
  RunFrames(1);
  runner.StopAllRoutines();
  // Both are freed inside the call, since neither was running at the time.
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  // Begins at 16.7 ms and ends at 36.7 ms, which is past frame 2 and inside frame 3.
  runner.StartRoutine(runner.WaitOnce(0.02f, "after"));
  RunFrames(3);
  EXPECT_EQ(TakeJournal(), (Journal{"a@1", "b@1", "after@3"}));
}

TEST_F(RoutineTest, ARoutineMayHideItsOwnObject) {
  Runner& runner = MakeRunner();
  bool alive = false;
  runner.StartRoutine(runner.HideSelfThenWait(alive));
  RunFrames(3);
  // The guard shows that the routine was really freed after hiding its own object, not left
  // suspended.
  EXPECT_FALSE(alive);
  EXPECT_FALSE(runner.HasRoutines());
  runner.gameObject().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), (Journal{"still running until it waits@1"}));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  Runner& runner = MakeRunner();
  runner.StartRoutine(runner.DestroySelfThenWait());
  RunFrames(3);
  EXPECT_TRUE(scene().Roots().empty());
  EXPECT_TRUE(journal_.empty());
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnComponentsRoutines) {
  Runner& runner = MakeRunner();
  bool alive = false;
  // Started first, so it resumes first and still gets its note in frame 1 before the second
  // routine stops them both.
  runner.StartRoutine(runner.EveryFrame("other", alive));
  runner.StartRoutine(runner.StopAllThenWait());
  RunFrames(3);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(runner.HasRoutines());
  EXPECT_EQ(TakeJournal(), (Journal{"other@1", "stopped@1"}));
}

TEST(Routine, ASuspendedRoutineIsFreedWithTheEngine) {
  // The journal and the flag are declared before the engine because the guard writes to the flag
  // while the engine is torn down.
  Journal journal;
  bool alive = false;
  auto engine = std::make_unique<Engine>("/nonexistent");
  Runner& runner = engine->Scenes().ActiveScene().CreateObject("Runner").AddComponent<Runner>(journal);
  runner.StartRoutine(runner.EveryFrame("tick", alive));
  engine->RunFrame(1.0f / 60.0f);
  ASSERT_TRUE(alive);
  // The routine is suspended in the middle of its endless loop; destroying the engine must free
  // its coroutine frame and so run the guard's destructor.
  engine.reset();
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace pellora::testing
