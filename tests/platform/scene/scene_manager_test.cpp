/*
 * Loads scenes through the engine's scene manager and checks which scenes are open, which objects
 * exist and in what order the hooks ran. Scenes are registered as build functions under an index;
 * a load then runs at once or is queued until a frame is run, so the tests with queued loads call
 * RunFrames between the request and the check. Recorded objects write their hooks to a shared
 * journal, which TakeJournal hands over and empties, so that each comparison covers one step. The
 * last test owns its engine, because it checks what the engine's destruction does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/resources/resource_error.h"
#include "platform/scene/scene_manager.h"
#include "tests/platform/scene/engine_fixture.h"

namespace pellora::testing {
namespace {

constexpr int kFirst = 0;
constexpr int kGame = 1;
constexpr int kOverlay = 2;

class SceneManagerTest : public EngineFixture {
 protected:
  SceneManagerTest() {
    const std::pair<int, const char*> scenes[] = {{kFirst, "Splash"}, {kGame, "GameManager"}, {kOverlay, "Overlay"}};
    for (const auto& [index, name] : scenes) {
      // objectName is an owned copy, so the builder can run long after this loop has ended, and
      // again each time the scene is loaded.
      Scenes().Register(index,
                        [this, objectName = std::string(name)](Scene& s) { Record(s.CreateObject(objectName), true); });
    }
  }

  SceneManager& Scenes() { return engine_.Scenes(); }

  // Keeps the order of AllScenes, which the tests rely on: loaded scenes in load order, then the
  // scene of the kept objects, which reports -1 and is listed even when it holds nothing.
  std::vector<int> Loaded() {
    std::vector<int> indices;
    for (const Scene* s : Scenes().AllScenes()) indices.push_back(s->BuildIndex());
    return indices;
  }
};

TEST_F(SceneManagerTest, ASingleLoadReplacesTheOpenScenesAtTheEndOfTheFrame) {
  Scenes().LoadSceneNow(kFirst);
  RunFrames(1);
  HookRecorder& splash = *engine_.Find("Splash")->GetComponent<HookRecorder>();
  // The load is requested from inside the splash's own frame hook, the hardest moment for it: the
  // object that asks is the one to be destroyed. The splash reference must not be used after the
  // next frame.
  splash.onFrame = [&](HookRecorder&) { Scenes().LoadScene(kGame); };
  // Drops what the set-up frame recorded, so the lists below hold the hooks of one frame.
  TakeJournal();

  RunFrames(1);
  // The splash finishes its frame; then it goes, then the game scene comes.
  EXPECT_EQ(TakeJournal(), (Journal{"Splash.fixed", "Splash.fixed", "Splash.fixed", "Splash.frame", "Splash.hidden",
                                    "Splash.destroyed", "GameManager.created", "GameManager.shown"}));
  EXPECT_EQ(Loaded(), (std::vector<int>{kGame, -1}));
  EXPECT_EQ(engine_.Find("Splash"), nullptr);
  EXPECT_EQ(Scenes().ActiveScene().BuildIndex(), kGame);

  // The game scene was created and shown at the end of the last frame, but its start hook waits
  // for this one. The number of fixed steps varies between frames (three before, four here), so an
  // extra frame earlier in the test could change the expected list.
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"GameManager.start", "GameManager.fixed", "GameManager.fixed", "GameManager.fixed",
                                    "GameManager.fixed", "GameManager.frame"}));
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheOpenScenes) {
  Scenes().LoadSceneNow(kGame);
  Scenes().LoadScene(kOverlay, LoadSceneMode::Additive);
  // The request is merely queued: the list stays the same until a frame has run.
  EXPECT_EQ(Loaded(), (std::vector<int>{kGame, -1}));
  RunFrames(1);
  EXPECT_EQ(Loaded(), (std::vector<int>{kGame, kOverlay, -1}));
  EXPECT_NE(engine_.Find("GameManager"), nullptr);
  EXPECT_NE(engine_.Find("Overlay"), nullptr);
  // An additive load also makes the new scene the active one, so objects created through
  // ActiveScene land there from now on.
  EXPECT_EQ(Scenes().ActiveScene().BuildIndex(), kOverlay);
}

TEST_F(SceneManagerTest, AHeldAsyncLoadWaitsAtNinetyPercentUntilReleased) {
  Scenes().LoadSceneNow(kFirst);
  const std::shared_ptr<AsyncSceneLoad> load = Scenes().LoadSceneAsync(kGame);
  load->SetAllowSceneActivation(false);
  // Several frames, to show that a held load stays put by itself and does not creep on or time
  // out.
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
  }
  // While the load is held the old scene stays whole and nothing of the new one can be found.
  EXPECT_NE(engine_.Find("Splash"), nullptr);
  EXPECT_EQ(engine_.Find("GameManager"), nullptr);

  load->SetAllowSceneActivation(true);
  // Releasing the load just permits the switch; the scenes change in the next frame.
  EXPECT_FALSE(load->IsDone());
  RunFrames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(engine_.Find("Splash"), nullptr);
  EXPECT_NE(engine_.Find("GameManager"), nullptr);
}

TEST_F(SceneManagerTest, AnAsyncLoadLeftAloneCompletesAtTheEndOfTheFrame) {
  Scenes().LoadSceneNow(kFirst);
  const std::shared_ptr<AsyncSceneLoad> load = Scenes().LoadSceneAsync(kOverlay, LoadSceneMode::Additive);
  // The load stands at 0.9 as soon as it is requested, before any frame has run.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  RunFrames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(Loaded(), (std::vector<int>{kFirst, kOverlay, -1}));
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveSingleLoads) {
  Scenes().LoadSceneNow(kFirst);
  GameObject& sdk = Scenes().ActiveScene().CreateObject("SdkNet");
  Record(sdk, true);
  Child(sdk, "SdkNetAd");
  // The root alone is passed in. Its child is looked up at the end to show that the whole tree
  // moves along.
  Scenes().DontDestroyOnLoad(sdk);
  // Lets the start hook run before the journal is emptied, so a count of zero for it below means
  // that it did not run a second time.
  RunFrames(1);
  TakeJournal();

  Scenes().LoadScene(kGame);
  RunFrames(1);
  Scenes().LoadScene(kFirst);
  RunFrames(1);
  const Journal journal = TakeJournal();
  for (const char* hook : {"SdkNet.hidden", "SdkNet.destroyed", "SdkNet.created", "SdkNet.start"}) {
    EXPECT_EQ(std::count(journal.begin(), journal.end(), hook), 0) << hook;
  }
  // Two frames were run, one for each load, and the kept object took part in both.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "SdkNet.frame"), 2);
  // The first splash went when the game scene came. The one built by the second load is a new
  // object and still alive.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Splash.destroyed"), 1);
  // Comparing addresses shows that the object itself was kept, not rebuilt under the same name.
  EXPECT_EQ(engine_.Find("SdkNet"), &sdk);
  EXPECT_NE(engine_.Find("SdkNetAd"), nullptr);
  EXPECT_EQ(sdk.GetScene()->BuildIndex(), -1);
  EXPECT_EQ(Loaded(), (std::vector<int>{kFirst, -1}));
}

TEST_F(SceneManagerTest, AnUnknownSceneIsReportedAndChangesNothing) {
  Scenes().LoadSceneNow(kGame);
  Scenes().LoadScene(42);
  // Gives a queued load its chance to run, so the checks below would notice if the open scene had
  // been dropped.
  RunFrames(1);
  EXPECT_NE(engine_.Find("GameManager"), nullptr);
  EXPECT_EQ(Loaded(), (std::vector<int>{kGame, -1}));
  EXPECT_FALSE(Scenes().Has(42));
  // Stops the test here if the log is empty, since calling back() on an empty vector is undefined.
  ASSERT_FALSE(engine_.GetLog().Lines().empty());
  EXPECT_EQ(engine_.GetLog().Lines().back(), "Scene 42 is not in the scene list");
}

TEST_F(SceneManagerTest, ASceneThatFailsToBuildIsReported) {
  Scenes().Register(7, [](Scene& s) {
    s.CreateObject("Half");
    throw ResourceError("Levels/Level_7.json: field \"children\" is not a list");
  });
  // The exception does not reach the caller: the load returns normally, and the message becomes
  // the tail of the logged line.
  Scenes().LoadSceneNow(7);
  ASSERT_FALSE(engine_.GetLog().Lines().empty());
  EXPECT_EQ(engine_.GetLog().Lines().back(),
            "Scene 7 could not be built: Levels/Level_7.json: field \"children\" is not a list");
}

TEST(SceneTeardown, TheEngineTearsDownEveryScene) {
  // Declared before the engine so that it outlives it: the hooks still write here while the engine
  // is being destroyed.
  Journal journal;
  auto engine = std::make_unique<Engine>("/nonexistent");
  SceneManager& scenes = engine->Scenes();
  scenes.Register(kGame, [&](Scene& s) {
    GameObject& manager = s.CreateObject("GameManager");
    manager.AddComponent<HookRecorder>(journal);
    manager.AddChild(std::make_unique<GameObject>("LevelRoot")).AddComponent<HookRecorder>(journal);
  });
  scenes.Register(kOverlay, [&](Scene& s) { s.CreateObject("Overlay").AddComponent<HookRecorder>(journal); });
  scenes.LoadSceneNow(kGame);
  scenes.LoadSceneNow(kOverlay, LoadSceneMode::Additive);
  GameObject& sdk = scenes.ActiveScene().CreateObject("SdkNet");
  sdk.AddComponent<HookRecorder>(journal);
  scenes.DontDestroyOnLoad(sdk);
  // Runs the first frame's hooks now, so that after the clear the journal holds nothing but the
  // teardown.
  engine->RunFrame(1.0f / 60.0f);
  journal.clear();

  // Ends the engine's life in mid-test; the scenes and sdk references are dangling from here on.
  // Within a tree the hidden hooks run from parent to child, the destroyed hooks from child to
  // parent.
  engine.reset();
  EXPECT_FALSE(Engine::HasCurrent());
  // Later scenes first, the kept objects last.
  EXPECT_EQ(journal, (Journal{"Overlay.hidden", "Overlay.destroyed", "GameManager.hidden", "LevelRoot.hidden",
                              "LevelRoot.destroyed", "GameManager.destroyed", "SdkNet.hidden", "SdkNet.destroyed"}));
}

}  // namespace
}  // namespace pellora::testing
