/*
 * Boots the real game scene with small levels of its own and checks the GameManager in it: what it
 * writes at start, the level manager it creates, how Instance() finds and keeps it, and the event
 * and swipe gate it offers. Nearly all checks go through Instance(), so a scene has to be booted
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/game_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

using testing::GameSceneFixture;

const char* const OneTileLevel =
    R"({"components": [{"type": "Level"}], "children": [
      {"template": "Board/Tile_Straight"}, {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
      {"template": "Board/Hole"}]})";

class GameManagerTest : public GameSceneFixture {};

TEST_F(GameManagerTest, WritesGameStartOnceBeforeTheFirstLoad) {
  // The unknown component type makes the level fail to load, and the line logged for that marks
  // when the first load was tried.
  WriteLevel(1, R"({"components": [{"type": "Nonsense"}]})");
  Boot(1, 3);
  const auto& lines = engine().GetLog().Lines();
  const auto start = std::find(lines.begin(), lines.end(), ">>>>>>>>>>>>Game Start");
  ASSERT_NE(start, lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ">>>>>>>>>>>>Game Start"), 1);
  const auto load = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("Cannot load level 1", 0) == 0; });
  ASSERT_NE(load, lines.end());
  // Both iterators point into the same list of lines, so the smaller one was logged earlier.
  EXPECT_LT(start, load);
}

TEST_F(GameManagerTest, CreatesItsLevelManagerWithTheFixedStepAndTheSceneCamera) {
  WriteLevel(1, OneTileLevel);
  Boot(1);
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  ASSERT_NE(gm->levelManager, nullptr);
  EXPECT_FLOAT_EQ(engine().Time().FixedDeltaTime(), 0.005f);
  EXPECT_EQ(gm->levelManager->_camera, engine().FindWithTag("MainCamera")->GetComponent<Camera>());
  EXPECT_EQ(gm->levelManager->levelId, 1);
}

TEST_F(GameManagerTest, InstanceIsCachedAndFollowsANewScene) {
  WriteLevel(1, OneTileLevel);
  Boot(1);
  GameManager* first = GameManager::Instance();
  // With the name changed, a search by name would no longer find this object, so getting it back
  // proves that the kept pointer was used.
  first->gameObject().SetName("Renamed");
  EXPECT_EQ(GameManager::Instance(), first) << "no second search while the cached one lives";

  engine().Scenes().LoadScene(SceneIndex::Game);
  // LoadScene does not switch at once, unlike LoadSceneNow; the frame carries it out.
  RunFrames(1);
  GameManager* fresh = GameManager::Instance();
  ASSERT_NE(fresh, nullptr);
  // The name tells the new manager from the renamed one. Comparing addresses would not do, since a
  // new object may be given the old one's memory.
  EXPECT_EQ(fresh->gameObject().Name(), "GameManager");
}

// Asks for the game manager while it is created, before the game manager's own creation step.
class EarlyAsker : public Component {
 public:
  void OnCreated() override {
    found = GameManager::Instance();
    hadLevelManager = found != nullptr && found->levelManager != nullptr;
  }
  GameManager* found = nullptr;
  // Starts as true so that the test's EXPECT_FALSE fails if OnCreated never ran.
  bool hadLevelManager = true;
};

TEST_F(GameManagerTest, InstanceIsFoundByNameBeforeItsOwnCreationStep) {
  WriteLevel(1, OneTileLevel);
  Boot(1);
  auto root = std::make_unique<GameObject>("Scene");
  auto asker = std::make_unique<GameObject>("Asker");
  EarlyAsker& probe = asker->AddComponent<EarlyAsker>();
  // The asker goes in ahead of the manager, so its creation step comes first, when the manager
  // object exists but has not yet made its levelManager.
  root->AddChild(std::move(asker));
  auto manager = std::make_unique<GameObject>(GameManager::ObjectName);
  GameManager& created = manager->AddComponent<GameManager>();
  root->AddChild(std::move(manager));

  constexpr int EmptyScene = 2;
  // This scene sets up nothing, so the only GameManager to be found is the one added by hand
  // below.
  engine().Scenes().Register(EmptyScene, [](Scene&) {});
  engine().Scenes().LoadSceneNow(EmptyScene);  // the old manager is gone with its scene
  // The tree was built outside any scene; adding it here is what runs the creation steps, the
  // asker's among them.
  engine().Scenes().ActiveScene().AddRoot(std::move(root));
  EXPECT_EQ(probe.found, &created);
  EXPECT_FALSE(probe.hadLevelManager);
}

TEST_F(GameManagerTest, SkinSelectionReachesSubscribersWithItsValues) {
  WriteLevel(1, OneTileLevel);
  Boot(1);
  GameManager& gm = *GameManager::Instance();
  gm.EmitSkinSelectedEvent(3, SkinData::ModelType::UV1);  // nobody listens: nothing happens

  struct Listener {
    void OnSkin(int id, SkinData::ModelType type) { got.emplace_back(id, type); }
    std::vector<std::pair<int, SkinData::ModelType>> got;
  } listener;
  gm.OnSkinSelectedEvent.Subscribe(&listener, &Listener::OnSkin);
  gm.EmitSkinSelectedEvent(4, SkinData::ModelType::Common);
  // One entry, not two: the event sent before anyone subscribed is lost rather than kept for later
  // listeners.
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].first, 4);
  EXPECT_EQ(listener.got[0].second, SkinData::ModelType::Common);
}

// The gate is closed after boot and then follows the argument. The fixture's Swipe opens it before
// it presses the pointer.
TEST_F(GameManagerTest, CheckTapOpensAndClosesTheSwipeGate) {
  WriteLevel(1, OneTileLevel);
  Boot(1);
  GameManager& gm = *GameManager::Instance();
  EXPECT_FALSE(gm.isTap);
  gm.CheckTap(true);
  EXPECT_TRUE(gm.isTap);
  gm.CheckTap(false);
  EXPECT_FALSE(gm.isTap);
}

}  // namespace
}  // namespace pellora
