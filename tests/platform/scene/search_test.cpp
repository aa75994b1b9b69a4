/*
 * Looks up objects by name and tag, and components by type, across all open scenes, and checks
 * both the matches and their order. A lookup for a single result gives the first entry of the same
 * order that the lists use: scene by scene, parent before child, then the order in which
 * components were added. Objects that are hidden or about to be destroyed are left out, and new
 * ones show up without waiting for a frame. The marker components carry labels, so an order can be
 * compared as a list of strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "tests/platform/scene/engine_fixture.h"

namespace pellora::testing {
namespace {

struct Marker : Component {
  explicit Marker(std::string label_) : label(std::move(label_)) {}
  std::string label;
};
// Adds nothing but a type of its own: a search for Marker must find it too, while a search for
// OtherMarker must pass over plain markers.
struct OtherMarker : Marker {
  using Marker::Marker;
};
// A second base, as a pointer handler is to a UI component.
struct Pressable {
  virtual ~Pressable() = default;
  int presses = 0;
};
// The Pressable part lies at another address than the Marker part, so a search for Pressable has
// to convert the pointer properly instead of reinterpreting it.
struct PressableMarker : Marker, Pressable {
  using Marker::Marker;
};

class SearchTest : public EngineFixture {
 protected:
  static std::vector<std::string> Labels(const std::vector<Marker*>& markers) {
    std::vector<std::string> labels;
    for (const Marker* m : markers) labels.push_back(m->label);
    return labels;
  }
};

TEST_F(SearchTest, FindsByNameAndTagInTreeOrder) {
  // The tree is Level > Tile > Tile, with a second root also named Tile, so each lookup below has
  // several candidates or none.
  GameObject& level = scene().CreateObject("Level");
  GameObject& tile = Child(level, "Tile");
  GameObject& deepTile = Child(tile, "Tile");
  scene().CreateObject("Tile").SetTag("Board");
  deepTile.SetTag("Board");

  EXPECT_EQ(engine_.Find("Tile"), &tile);
  EXPECT_EQ(engine_.Find("Level"), &level);
  EXPECT_EQ(engine_.Find("Missing"), nullptr);
  // The deeper tile wins over the tagged root, because everything under Level is visited before
  // the next root.
  EXPECT_EQ(engine_.FindWithTag("Board"), &deepTile);
  // Level was never given a tag, so this is the tag an object starts with.
  EXPECT_EQ(engine_.FindWithTag("Untagged"), &level);
  EXPECT_EQ(engine_.FindWithTag("MainCamera"), nullptr);
}

TEST_F(SearchTest, ObjectsOfTypeComeInSceneThenTreeThenComponentOrder) {
  engine_.Scenes().Register(1, [](Scene& s) {
    GameObject& a = s.CreateObject("A");
    a.AddComponent<Marker>("a1");
    a.AddComponent<OtherMarker>("a2");
    a.AddChild(std::make_unique<GameObject>("A.child")).AddComponent<Marker>("a.child");
    s.CreateObject("B").AddComponent<Marker>("b");
  });
  engine_.Scenes().Register(2, [](Scene& s) {
    s.CreateObject("C").AddComponent<OtherMarker>("c");
    s.CreateObject("D").AddComponent<PressableMarker>("d").presses = 3;
  });
  engine_.Scenes().LoadSceneNow(1);
  GameObject& kept = engine_.Scenes().ActiveScene().CreateObject("Kept");
  kept.AddComponent<Marker>("kept");
  // Kept before scene 2 is loaded, yet expected after it in the results: the scene of the kept
  // objects is searched last, whenever they were made.
  engine_.Scenes().DontDestroyOnLoad(kept);
  engine_.Scenes().LoadSceneNow(2, LoadSceneMode::Additive);

  EXPECT_EQ(Labels(engine_.FindObjectsOfType<Marker>()),
            (std::vector<std::string>{"a1", "a2", "a.child", "b", "c", "d", "kept"}));
  // Exactly a2 and c: the plain markers and d are not of this type. The size is asserted first
  // because the next line reads index 1.
  ASSERT_EQ(engine_.FindObjectsOfType<OtherMarker>().size(), 2u);
  EXPECT_EQ(engine_.FindObjectsOfType<OtherMarker>()[1]->label, "c");
  EXPECT_EQ(engine_.FindObjectOfType<Marker>()->label, "a1");
  EXPECT_EQ(engine_.FindObjectOfType<OtherMarker>()->label, "a2");
  const std::vector<Pressable*> pressable = engine_.FindObjectsOfType<Pressable>();
  ASSERT_EQ(pressable.size(), 1u);
  // The value 3 was set through the full type, so reading it back here proves that the pointer
  // leads to the right part of the object.
  EXPECT_EQ(pressable[0]->presses, 3);
  EXPECT_EQ(engine_.FindObjectOfType<Pressable>(), pressable[0]);

  // A component added to an object already searched is found at once, in its place.
  engine_.Find("B")->AddComponent<OtherMarker>("b2");
  EXPECT_EQ(Labels(engine_.FindObjectsOfType<Marker>()),
            (std::vector<std::string>{"a1", "a2", "a.child", "b", "b2", "c", "d", "kept"}));
}

TEST_F(SearchTest, HiddenAndDoomedObjectsVanishFromSearchesAtOnce) {
  GameObject& panel = scene().CreateObject("Panel");
  GameObject& button = Child(panel, "Button");
  button.AddComponent<Marker>("button");
  button.SetTag("UI");
  GameObject& level = scene().CreateObject("Level");
  GameObject& ball = Child(level, "Ball");
  ball.AddComponent<Marker>("ball");
  // Watches the ball's lifetime without keeping it alive: it tests true while the object exists
  // and false afterwards.
  const Ref<GameObject> ballRef(&ball);

  panel.SetActive(false);
  // Destroy marks the object and leaves the deletion to the next frame.
  engine_.Destroy(level);
  // The children are active themselves, but under a hidden or doomed parent.
  EXPECT_EQ(engine_.Find("Button"), nullptr);
  EXPECT_EQ(engine_.FindWithTag("UI"), nullptr);
  EXPECT_EQ(engine_.Find("Ball"), nullptr);
  EXPECT_EQ(engine_.Find("Level"), nullptr);
  EXPECT_TRUE(engine_.FindObjectsOfType<Marker>().empty());
  EXPECT_EQ(engine_.FindObjectOfType<Marker>(), nullptr);
  // The ball can no longer be found but still exists, so references to it remain valid until the
  // frame ends.
  EXPECT_TRUE(ballRef);

  RunFrames(1);
  // The ball went along with its parent. The level and ball references must not be used from here
  // on.
  EXPECT_FALSE(ballRef);
  // The button needs no call of its own: it was hidden through its parent alone.
  panel.SetActive(true);
  EXPECT_EQ(engine_.Find("Button"), &button);
  EXPECT_EQ(Labels(engine_.FindObjectsOfType<Marker>()), (std::vector<std::string>{"button"}));
}

TEST_F(SearchTest, ObjectsMadeByAHookAreFoundAtOnce) {
  HookRecorder& spawner = Record(scene().CreateObject("Spawner"));
  spawner.onFrame = [&](HookRecorder&) {
    // Adds a child while the engine is in the middle of running frame hooks. The lookup keeps it
    // to one coin, however often the hook runs.
    if (engine_.Find("Coin") == nullptr) Child(spawner.gameObject(), "Coin");
  };
  RunFrames(1);
  ASSERT_NE(engine_.Find("Coin"), nullptr);
  EXPECT_EQ(engine_.Find("Coin")->Parent(), &spawner.gameObject());
}

}  // namespace
}  // namespace pellora::testing
