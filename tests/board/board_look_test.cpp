/*
 * Boots small levels in the game scene and checks that their tiles, holes and balls carry the
 * meshes that make them visible. The level text has to be written before Boot reads it, so the
 * fixture's constructor writes a default one and a test may replace it first. ExpectDressed walks
 * the live objects after a frame has run, and the reload tests repeat that walk to catch pieces
 * left bare or dressed twice. Other tests go down to single vertices to see where tracks end and
 * how far the backdrop reaches.
 */
#include "board/board_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "board/ball.h"
#include "board/hole.h"
#include "board/tile.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/player.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// Looks at direct children only. It counts instead of stopping at the first match, so a piece
// dressed twice gives 2 and fails.
int ChildrenNamed(const GameObject& object, const std::string& name) {
  return static_cast<int>(std::count_if(object.Children().begin(), object.Children().end(),
                                        [&](const auto& child) { return child->Name() == name; }));
}

// The null tests come before the reads they guard, so a missing component gives false instead of a
// crash. A mesh without triangles counts as not drawable.
bool Drawable(const GameObject& object) {
  const auto* filter = object.GetComponent<MeshFilter>();
  const auto* renderer = object.GetComponent<MeshRenderer>();
  return filter != nullptr && filter->mesh && !filter->mesh->triangles.empty() && renderer != nullptr &&
         renderer->sharedMaterial;
}

// Reloads the level from a timed routine, which the frame loop resumes after every frame hook.
class ReloadFromRoutine : public Component {
 public:
  void OnStart() override { StartRoutine(Reload()); }

 private:
  Routine Reload() {
    // Puts the reload off to a later frame, so it runs when the routine is resumed and not inside
    // OnStart.
    co_await NextFrame();
    GameManager::Instance()->levelManager->GenerateLevel(false);
  }
};

// Gives the first match, or null when no direct child has the name. Callers that dereference the
// result at once rely on the look being there.
const GameObject* Child(const GameObject& object, const std::string& name) {
  for (const auto& child : object.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

// A straight tile, a crossing, a turn with a hole on it, the player's ball and one more.
class BoardLookTest : public testing::GameSceneFixture {
 protected:
  // The first three tiles form a column whose edges meet at z 0.5 and 1.5, and the second ball
  // rests on the join at 1.5. The hole shares its position with the separate straight tile at (2,
  // 0, 4).
  BoardLookTest() {
    const std::string level = R"({"name": "L", "components": [{"type": "Level", "hintDir": []}], "children": [
      {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
      {"template": "Board/Tile_Cross", "position": [0, 0, 1]},
      {"template": "Board/Tile_Turn", "position": [0, 0, 2]},
      {"template": "Board/Tile_Straight", "position": [2, 0, 4]},
      {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
      {"template": "Board/Ball", "position": [0, 0, 1.5]},
      {"template": "Board/Hole", "position": [2, 0, 4]}
    ]})";
    WriteLevel(1, level);
    WriteLevel(2, level);
  }

  void ExpectDressed() {
    for (Tile* tile : engine().FindObjectsOfType<Tile>()) {
      const GameObject& object = tile->gameObject();
      EXPECT_EQ(ChildrenNamed(object, "TileLook"), 1);
      EXPECT_EQ(ChildrenNamed(object, "TrackLook"), 1);
      // Covers each child of the tile, not just the two counted above.
      for (const auto& child : object.Children()) EXPECT_TRUE(Drawable(*child)) << child->Name();
    }
    for (Hole* hole : engine().FindObjectsOfType<Hole>()) {
      // An assertion, because the next line dereferences the child. On failure it leaves this
      // function only, and the calling test carries on.
      ASSERT_EQ(ChildrenNamed(hole->gameObject(), "HoleLook"), 1);
      EXPECT_TRUE(Drawable(*Child(hole->gameObject(), "HoleLook")));
    }
    for (Ball* ball : engine().FindObjectsOfType<Ball>()) {
      const GameObject& object = ball->gameObject();
      EXPECT_EQ(object.Children().front()->Name(), "Model") << "the model must stay the ball's first child";
      EXPECT_EQ(ChildrenNamed(object, "Shadow"), 1);
      const bool player = object.GetComponent<Player>() != nullptr;
      EXPECT_EQ(ChildrenNamed(object, "PlayerRing"), player ? 1 : 0);
    }
  }
};

TEST_F(BoardLookTest, EveryPieceOfALoadedLevelIsDressedInItsFirstFrame) {
  Boot(1, 1);
  ExpectDressed();
  // The turn's track bends: it reaches both the bottom edge's middle and the right edge's.
  for (Tile* tile : engine().FindObjectsOfType<Tile>()) {
    if (tile->paths.front().type != PathType::Turn) continue;
    // Vertices are in the tile's own coordinates, so the two ends below hold wherever the tile
    // stands.
    const Mesh& track = *Child(tile->gameObject(), "TrackLook")->GetComponent<MeshFilter>()->mesh;
    const auto reaches = [&](Vector3 end) {
      return std::any_of(track.vertices.begin(), track.vertices.end(),
                         [&](Vector3 v) { return std::hypot(v.x - end.x, v.z - end.z) < 0.1f; });
    };
    EXPECT_TRUE(reaches({0.0f, 0.0f, -0.5f}));
    EXPECT_TRUE(reaches({0.5f, 0.0f, 0.0f}));
  }
}

// A track's end that joins another tile's carries no mark; one with nothing beyond, a brink.
// (A level never has an end facing a tile without a track there: the loader refuses it.)
TEST_F(BoardLookTest, OnlyTrackEndsWithNothingBeyondAreMarkedAsABrink) {
  // Replaces the fixture's level before Boot. The tiles join at (0, 0, 0.5), which leaves two free
  // ends: the straight's at (0, 0, -0.5) and the turn's at (0.5, 0, 1).
  WriteLevel(1, R"({"name": "L", "components": [{"type": "Level", "hintDir": []}], "children": [
      {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
      {"template": "Board/Tile_Turn", "position": [0, 0, 1]},
      {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
      {"template": "Board/Hole", "position": [0, 0, 0]}]})");
  Boot(1, 1);
  ASSERT_TRUE(levels().curLevel) << "the level loads";
  // Where the marks lie, in the world, and whether any is a stop bar.
  std::vector<Vector3> brinks;
  bool stops = false;
  for (Tile* tile : engine().FindObjectsOfType<Tile>()) {
    const Mesh& track = *Child(tile->gameObject(), "TrackLook")->GetComponent<MeshFilter>()->mesh;
    for (std::size_t i = 0; i < track.uv.size(); ++i) {
      const auto texel =
          static_cast<TrackTexel>(static_cast<int>(track.uv[i].u * static_cast<float>(TrackPaletteWidth)));
      // Taken to world space so that marks from both tiles can be compared with one pair of
      // points.
      if (texel == TrackTexel::Edge) brinks.push_back(tile->transform().TransformPoint(track.vertices[i]));
      stops = stops || texel == TrackTexel::Stop;
    }
  }
  EXPECT_FALSE(stops);
  const auto near = [](Vector3 p, Vector3 end) { return std::hypot(p.x - end.x, p.z - end.z) < 0.2f; };
  const Vector3 foot{0, 0, -0.5f};
  const Vector3 turnsEnd{0.5f, 0, 1};
  for (const Vector3& p : brinks) EXPECT_TRUE(near(p, foot) || near(p, turnsEnd)) << "a brink at " << p;
  // The loop above would also pass with no marks at all, so each free end must have at least one.
  EXPECT_TRUE(std::any_of(brinks.begin(), brinks.end(), [&](Vector3 p) { return near(p, foot); }));
  EXPECT_TRUE(std::any_of(brinks.begin(), brinks.end(), [&](Vector3 p) { return near(p, turnsEnd); }));
}

TEST_F(BoardLookTest, TheBackdropCoversTheWholeBoard) {
  Boot(1, 1);
  const GameObject* backdrop = engine().Find("TilesBg");
  ASSERT_NE(backdrop, nullptr);
  ASSERT_TRUE(Drawable(*backdrop));
  const Mesh& plate = *backdrop->GetComponent<MeshFilter>()->mesh;
  for (Tile* tile : engine().FindObjectsOfType<Tile>()) {
    // In the backdrop's own space the plate's vertices can be compared directly, wherever the
    // backdrop is placed.
    const Vector3 p = backdrop->transform().InverseTransformPoint(tile->transform().Position());
    for (const Vector3 corner : {Vector3{-0.5f, 0, -0.5f}, Vector3{0.5f, 0, 0.5f}}) {
      const Vector3 q = p + corner;
      const bool inside = std::any_of(plate.vertices.begin(), plate.vertices.end(), [&](Vector3 v) {
        // Signs are dropped, so one far vertex speaks for all four quadrants: (3, 0, 5) accounts
        // for q = (-2.5, 0, 4.5). This holds for a plate centred on its origin.
        return std::abs(v.x) >= std::abs(q.x) && std::abs(v.z) >= std::abs(q.z);
      });
      EXPECT_TRUE(inside) << "tile corner " << q << " lies off the backdrop";
    }
  }
}

TEST_F(BoardLookTest, AReloadedLevelIsDressedAgainAndNothingIsDressedTwice) {
  Boot(1, 1);
  levels().GenerateLevel(false);
  RunFrames(1);
  ExpectDressed();
  // Looks added anew in each frame would push the counts past 1 here.
  RunFrames(3);
  ExpectDressed();
}

TEST_F(BoardLookTest, ALevelReloadedByARoutineIsDressedBeforeItsFirstFrameIsDrawn) {
  Boot(1, 1);
  // Kept only to compare addresses; it must not be dereferenced after the reload.
  const Level* first = levels().curLevel.Get();
  // The reloader is a root of the scene, not a child of the level it replaces.
  engine().Scenes().ActiveScene().AddRoot(std::make_unique<GameObject>("Reloader")).AddComponent<ReloadFromRoutine>();
  // The null renderer draws right after each frame: what is there then is what a player sees.
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    // Checked after each frame, because a level left bare for a single frame would be dressed
    // again by the end of the loop.
    ExpectDressed();
  }
  // Without this the loop could pass on the first level alone, with no reload having happened.
  EXPECT_NE(levels().curLevel.Get(), first) << "the routine did not reload the level";
}

}  // namespace
}  // namespace pellora
