/*
 * Pins down which hooks a component hears, and in what order, as objects are made, joined to a
 * scene, hidden, shown, paused and destroyed. HookRecorder components and services write to the
 * fixture's one journal, and each test compares what was written with the exact list it expects.
 * TakeJournal also empties the journal, so a call whose result is dropped clears away setup noise
 * before the part under test. The frame order proved here is start hooks, fixed steps, frame
 * hooks, routines, services, then the teardown of destroyed objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/scene/engine_service.h"
#include "tests/platform/scene/engine_fixture.h"

namespace pellora::testing {
namespace {

class LifecycleTest : public EngineFixture {};

// Writes "Service<Id>.update" every frame.
template <int Id>
class NotingService : public EngineService {
 public:
  // The journal is held by reference and must outlive the engine that owns the service.
  explicit NotingService(Journal& journal) : journal_(journal) {}
  void Update() override { journal_.push_back("Service" + std::to_string(Id) + ".update"); }

 private:
  Journal& journal_;
};

TEST_F(LifecycleTest, AComponentIsCreatedAndShownAsItJoinsAnActiveObjectInAScene) {
  GameObject& ball = scene().CreateObject("Ball");
  Record(ball, true);
  EXPECT_EQ(TakeJournal(), (Journal{"Ball.created", "Ball.shown"}));

  // Start waits for the first frame, while created and shown came at once from adding the
  // component.
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"Ball.start", "Ball.fixed", "Ball.fixed", "Ball.fixed", "Ball.frame"}));
  RunFrames(2);
  EXPECT_EQ(TakeJournal(), (Journal{"Ball.fixed", "Ball.fixed", "Ball.fixed", "Ball.frame",  //
                                    "Ball.fixed", "Ball.fixed", "Ball.fixed", "Ball.fixed", "Ball.frame"}));
}

TEST_F(LifecycleTest, ADetachedTreeWakesWhenItJoinsTheScene) {
  auto root = std::make_unique<GameObject>("Level");
  Record(*root);
  GameObject& tile = Child(*root, "Tile");
  Record(tile);
  GameObject& hidden = Child(*root, "Hidden");
  Record(hidden);
  hidden.SetActive(false);
  // No hook runs while the tree is outside a scene, not even created.
  EXPECT_TRUE(journal_.empty());

  // Joining wakes the tree from the top down, each object's created and shown together, and passes
  // over the inactive one, which gets its created hook only when it is first shown.
  scene().AddRoot(std::move(root));
  EXPECT_EQ(TakeJournal(), (Journal{"Level.created", "Level.shown", "Tile.created", "Tile.shown"}));

  hidden.SetActive(true);
  EXPECT_EQ(TakeJournal(), (Journal{"Hidden.created", "Hidden.shown"}));
}

TEST_F(LifecycleTest, EachPhaseOfAFrameRunsInOrder) {
  GameObject& manager = scene().CreateObject("Manager");
  GameObject& victim = scene().CreateObject("Victim");
  Record(victim);
  HookRecorder& recorder = Record(manager, true);
  recorder.onStart = [](HookRecorder& self) {
    // The recorder comes in as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the lambda object, which is gone once this statement ends,
    // long before the routine resumes.
    self.StartRoutine([](HookRecorder& r) -> Routine {
      for (;;) {
        co_await NextFrame();
        r.Note("routine");
      }
    }(self));
  };
  recorder.onFrame = [&](HookRecorder& self) {
    // Destroy only marks the victim here, so its hooks come after the routines and services of
    // frame 2.
    if (self.engine().Time().FrameCount() == 2) self.engine().Destroy(victim);
  };
  // In the order installed, whatever their types.
  engine_.Install(std::make_unique<NotingService<2>>(journal_));
  engine_.Install(std::make_unique<NotingService<1>>(journal_));
  TakeJournal();

  // The routine begins in the start hook and waits for the next frame, so it is missing from this
  // frame's list and first shows up in the second.
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"Manager.start", "Victim.start", "Manager.fixed", "Manager.fixed", "Manager.fixed",
                                    "Manager.frame", "Service2.update", "Service1.update"}));
  RunFrames(1);
  EXPECT_EQ(TakeJournal(),
            (Journal{"Manager.fixed", "Manager.fixed", "Manager.fixed", "Manager.frame", "Manager.routine",
                     "Service2.update", "Service1.update", "Victim.hidden", "Victim.destroyed"}));
}

TEST_F(LifecycleTest, AServiceIsFoundByItsTypeAndInstalledOnce) {
  EXPECT_EQ(engine_.FindService<NotingService<1>>(), nullptr);
  NotingService<1>& installed = engine_.Install(std::make_unique<NotingService<1>>(journal_));
  EXPECT_EQ(engine_.FindService<NotingService<1>>(), &installed);
  EXPECT_EQ(engine_.FindService<NotingService<2>>(), nullptr);
  // A second service of the same type is refused with an exception; NotingService<2> would count
  // as another type.
  EXPECT_THROW(engine_.Install(std::make_unique<NotingService<1>>(journal_)), std::logic_error);
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstFrameEvenForLateComers) {
  GameObject& spawner = scene().CreateObject("Spawner");
  HookRecorder& recorder = Record(spawner);
  // FromStart joins while the start hooks are being run, and that same pass must pick it up so
  // that it gets all three fixed steps of frame 1.
  recorder.onStart = [&](HookRecorder&) { Record(scene().CreateObject("FromStart"), true); };
  recorder.onFrame = [&](HookRecorder&) {
    // The check on the frame count keeps later frames from making more objects.
    if (engine_.Time().FrameCount() == 1) Record(scene().CreateObject("FromFrame"), true);
  };

  RunFrames(1);
  // Made by a start hook: starts in the same pass. Made in a frame hook: waits for the next frame.
  EXPECT_EQ(TakeJournal(), (Journal{"Spawner.created", "Spawner.shown", "Spawner.start", "FromStart.created",
                                    "FromStart.shown", "FromStart.start", "FromStart.fixed", "FromStart.fixed",
                                    "FromStart.fixed", "FromFrame.created", "FromFrame.shown", "FromStart.frame"}));
  RunFrames(1);
  const Journal second = TakeJournal();
  ASSERT_GE(second.size(), 2u);
  // FromFrame heard no frame hook in the frame that made it, so its start still comes first.
  EXPECT_EQ(second[0], "FromFrame.start");
}

TEST_F(LifecycleTest, HiddenComponentsDoNotStartUntilShown) {
  GameObject& panel = scene().CreateObject("Panel");
  // Hidden before the recorder is added, so even the created hook waits for the object to be
  // shown.
  panel.SetActive(false);
  Record(panel, true);
  RunFrames(2);
  EXPECT_TRUE(TakeJournal().empty());

  panel.SetActive(true);
  RunFrames(1);
  // The third frame of the 3, 3, 4 pattern of fixed steps.
  EXPECT_EQ(TakeJournal(), (Journal{"Panel.created", "Panel.shown", "Panel.start", "Panel.fixed", "Panel.fixed",
                                    "Panel.fixed", "Panel.fixed", "Panel.frame"}));
}

TEST_F(LifecycleTest, SetActiveReachesTheSubtreeButNotChildrenHiddenThemselves) {
  GameObject& root = scene().CreateObject("Root");
  GameObject& shownChild = Child(root, "Shown");
  GameObject& hiddenChild = Child(root, "Hidden");
  GameObject& grandchild = Child(hiddenChild, "Grandchild");
  for (GameObject* object : {&root, &shownChild, &hiddenChild, &grandchild}) Record(*object);
  // This hides the grandchild as well, though its own flag stays on.
  hiddenChild.SetActive(false);
  TakeJournal();

  root.SetActive(false);
  // The objects below Hidden were out of sight already and hear nothing. Shown keeps its own flag
  // and loses only its state in the hierarchy.
  EXPECT_EQ(TakeJournal(), (Journal{"Root.hidden", "Shown.hidden"}));
  EXPECT_FALSE(shownChild.ActiveInHierarchy());
  EXPECT_TRUE(shownChild.ActiveSelf());

  // Neither call changes what is visible: the root is hidden already, and the child's flag is only
  // stored until its parent is shown.
  root.SetActive(false);
  hiddenChild.SetActive(true);  // still under a hidden parent
  EXPECT_TRUE(TakeJournal().empty());

  // Now the flag stored on Hidden counts, so it and its grandchild appear along with the root.
  root.SetActive(true);
  EXPECT_EQ(TakeJournal(), (Journal{"Root.shown", "Shown.shown", "Hidden.shown", "Grandchild.shown"}));
}

// Hides its own object as it is created, as a panel that starts closed does.
class StartsHidden : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;
  void OnCreated() override {
    // The base hook goes first so that the journal has created before hidden.
    HookRecorder::OnCreated();
    gameObject().SetActive(false);
  }
};

TEST_F(LifecycleTest, AComponentThatHidesItsObjectAsItIsCreatedIsNotShown) {
  GameObject& panel = scene().CreateObject("Panel");
  panel.AddComponent<StartsHidden>(journal_);
  EXPECT_FALSE(panel.ActiveSelf());
  Record(panel);
  // The first component hears hidden without ever having heard shown. The second was added to an
  // object already hidden, so it has heard nothing yet.
  EXPECT_EQ(TakeJournal(), (Journal{"Panel.created", "Panel.hidden"}));

  panel.SetActive(true);
  // The first component was created before and is only shown; the second gets both hooks now.
  EXPECT_EQ(TakeJournal(), (Journal{"Panel.shown", "Panel.created", "Panel.shown"}));
}

TEST_F(LifecycleTest, ATreeWhoseFirstComponentHidesItWakesTheRestWhenShown) {
  auto built = std::make_unique<GameObject>("Panel");
  built->AddComponent<StartsHidden>(journal_);
  Record(*built);
  GameObject& button = Child(*built, "Button");
  Record(button);
  GameObject& panel = scene().AddRoot(std::move(built));
  // Hiding the panel in its first component's created hook stops the waking there: the second
  // component and the button below stay uncreated, and running a frame does not wake them.
  EXPECT_EQ(TakeJournal(), (Journal{"Panel.created", "Panel.hidden"}));
  RunFrames(1);
  EXPECT_TRUE(TakeJournal().empty());

  panel.SetActive(true);
  EXPECT_EQ(TakeJournal(), (Journal{"Panel.shown", "Panel.created", "Panel.shown", "Button.created", "Button.shown"}));
}

TEST_F(LifecycleTest, HiddenObjectsMissTheirFrameHooks) {
  GameObject& a = scene().CreateObject("A");
  GameObject& b = scene().CreateObject("B");
  HookRecorder& first = Record(a, true);
  Record(b, true);
  RunFrames(1);
  TakeJournal();

  // A hook that hides an object later in the same phase takes it out of that phase.
  first.onFrame = [&](HookRecorder&) { b.SetActive(false); };
  // Too short for a fixed step: time moves from 16.7 to 17.7 ms and the next step is due at 20 ms,
  // so the list shows the frame phase alone.
  engine_.RunFrame(0.001f);
  EXPECT_EQ(TakeJournal(), (Journal{"A.frame", "B.hidden"}));
  // The frame ends at 34.3 ms, so A gets the steps at 20, 25 and 30 ms. Hiding B again writes
  // nothing.
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"A.fixed", "A.fixed", "A.fixed", "A.frame"}));
}

TEST_F(LifecycleTest, DestroyRunsTheHooksAtTheEndOfTheFrame) {
  GameObject& level = scene().CreateObject("Level");
  GameObject& tile = Child(level, "Tile");
  GameObject& hiddenTile = Child(level, "HiddenTile");
  for (GameObject* object : {&level, &tile, &hiddenTile}) Record(*object);
  hiddenTile.SetActive(false);
  RunFrames(1);
  TakeJournal();
  // These handles turn false when their object is gone, which lets the test ask about objects it
  // can no longer touch through the plain references.
  const Ref<GameObject> levelRef(&level);
  const Ref<GameObject> tileRef(&tile);

  // Marks the whole subtree at once but runs no hook and frees nothing until the end of the next
  // frame run.
  engine_.Destroy(level);
  EXPECT_TRUE(level.MarkedForDestroy());
  EXPECT_TRUE(tile.MarkedForDestroy());
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(levelRef);

  RunFrames(1);
  // An object hidden before it was destroyed is not hidden again.
  EXPECT_EQ(TakeJournal(),
            (Journal{"Level.hidden", "Tile.hidden", "Tile.destroyed", "HiddenTile.destroyed", "Level.destroyed"}));
  EXPECT_FALSE(levelRef);
  EXPECT_FALSE(tileRef);
  EXPECT_TRUE(scene().Roots().empty());
}

TEST_F(LifecycleTest, DestroyingAChildLeavesItsParent) {
  GameObject& level = scene().CreateObject("Level");
  GameObject& coin = Child(level, "Coin");
  Child(level, "Tile");
  Record(coin);
  TakeJournal();

  engine_.Destroy(coin);
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"Coin.hidden", "Coin.destroyed"}));
  // The child has left its parent's list, and its sibling stays.
  ASSERT_EQ(level.Children().size(), 1u);
  EXPECT_EQ(level.Children()[0]->Name(), "Tile");
}

TEST_F(LifecycleTest, ADestroyHookMayDestroyAnotherObject) {
  GameObject& first = scene().CreateObject("First");
  GameObject& second = scene().CreateObject("Second");
  Record(second);
  // Destroyed in the teardown of another: it goes at the end of the next frame.
  struct Chain : Component {
    GameObject* next = nullptr;
    // This runs while the engine is already tearing objects down, so the new request must not
    // disturb that pass.
    void OnDestroyed() override { engine().Destroy(*next); }
  };
  first.AddComponent<Chain>().next = &second;

  engine_.Destroy(first);
  RunFrames(1);
  // A marked object can no longer be found by name, though it stays in the scene until the next
  // frame ends.
  EXPECT_EQ(engine_.Find("Second"), nullptr);
  TakeJournal();
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"Second.hidden", "Second.destroyed"}));
  EXPECT_TRUE(scene().Roots().empty());
}

TEST_F(LifecycleTest, AppPauseReachesActiveComponents) {
  Record(scene().CreateObject("A"));
  GameObject& hidden = scene().CreateObject("Hidden");
  Record(hidden);
  hidden.SetActive(false);
  TakeJournal();

  engine_.SetAppPaused(true);
  // Pausing twice sends one hook, since only a change is reported, and the hidden object hears
  // neither the pause nor the return.
  engine_.SetAppPaused(true);
  EXPECT_TRUE(engine_.AppPaused());
  engine_.SetAppPaused(false);
  EXPECT_EQ(TakeJournal(), (Journal{"A.paused", "A.resumed"}));
}

TEST_F(LifecycleTest, AFrameHookMayPauseTheAppAfterMakingObjects) {
  // As a full-screen ad does: it opens its own objects, then pauses the app.
  GameObject& button = scene().CreateObject("Button");
  HookRecorder& opener = Record(button, true);
  Record(scene().CreateObject("After"), true);
  RunFrames(1);
  opener.onFrame = [&](HookRecorder&) {
    if (engine_.AppPaused()) return;
    GameObject& ad = scene().CreateObject("Ad");
    // Sixty-four components join while the frame hooks are being called, and the pause then goes
    // to all of them from inside that same phase. Neither may upset the walk over the components.
    for (int i = 0; i < 64; ++i) Record(Child(ad, "AdPart"));
    engine_.SetAppPaused(true);
  };
  TakeJournal();

  engine_.RunFrame(0.001f);
  const Journal journal = TakeJournal();
  // After comes later in the order than the button: it must still get its frame hook, once,
  // although the app was paused before its turn.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "After.frame"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "After.paused"), 1);
  // The new parts hear the pause in the frame that made them, before any start hook of theirs has
  // run.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "AdPart.paused"), 64);
}

}  // namespace
}  // namespace pellora::testing
