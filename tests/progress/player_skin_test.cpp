/*
 * Checks that the ball in a running level wears the skin chosen in PlayerData: the texture on its
 * material and the mesh in its filter have to change together. Tests write small levels, boot one
 * and select a skin, then compare texture and mesh pointers with what the resources return for the
 * same path. This relies on repeated loads of a path giving the same object. The second ball in
 * each level shows how far a change of skin reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "board/ball.h"
#include "level/game_manager.h"
#include "level/player.h"
#include "platform/core/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// The player's ball and a plain one on a single tile, half a unit either side of its centre line,
// so that a skin reaching the wrong ball shows.
const char* const TwoBallLevel =
    R"({"components": [{"type": "Level"}], "children": [
      {"template": "Board/Tile_Straight"}, {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
      {"template": "Board/Ball", "position": [0, 0, 0.5]}, {"template": "Board/Hole"}]})";

// A second ball whose template lets it share the player's material.
const char* const SharedMaterialLevel =
    R"({"components": [{"type": "Level"}], "children": [
      {"template": "Board/Tile_Straight"}, {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
      {"template": "Board/BallBody", "position": [0, 0, 0.5], "children": [{"template": "Board/BallModel",
        "components": [{"type": "MeshRenderer", "sharedMaterial": "Materials/PlayerBall"}]}]},
      {"template": "Board/Hole"}]})";

class PlayerSkinTest : public testing::GameSceneFixture {
 protected:
  // The renderer, mesh filter and scale are read from the first child of the player's object, so a
  // template that puts another child first would break these tests.
  GameObject& Visual() {
    Player* player = engine().FindObjectOfType<Player>();
    EXPECT_NE(player, nullptr);
    return *player->gameObject().Children().front();
  }
  std::shared_ptr<const Texture> MainTexture() {
    return Visual().GetComponent<MeshRenderer>()->sharedMaterial->GetTexture("_MainTex");
  }
  std::shared_ptr<const Mesh> VisualMesh() { return Visual().GetComponent<MeshFilter>()->mesh; }
  std::shared_ptr<const Texture> SkinTexture(int id) {
    return engine().GetResources().LoadTexture("SkinTextures/SkinTexture_" + std::to_string(id));
  }
  std::shared_ptr<const Mesh> Model(const char* name) {
    return engine().GetResources().LoadMesh(std::string("PlayerModels/") + name);
  }
  // The model of the ball that is not the player's.
  GameObject& OtherVisual() {
    // Both balls carry a Ball component; the one without a Player beside it is the other.
    for (Ball* ball : engine().FindObjectsOfType<Ball>()) {
      if (ball->gameObject().GetComponent<Player>() == nullptr) return *ball->gameObject().Children().front();
    }
    ADD_FAILURE() << "no other ball";
    // A reference has to be returned even here, after the failure is recorded.
    return Visual();
  }
};

TEST_F(PlayerSkinTest, TheBallStartsInTheCurrentSkin) {
  WriteLevel(1, TwoBallLevel);
  Boot(1);
  EXPECT_EQ(MainTexture(), SkinTexture(1));
  EXPECT_EQ(VisualMesh(), Model("CommonMesh"));
  EXPECT_FLOAT_EQ(Visual().transform().LocalScale().x, 0.45f);
}

TEST_F(PlayerSkinTest, SelectingSkinFourDressesTheBallNowAndInTheNextLevel) {
  WriteLevel(1, TwoBallLevel);
  WriteLevel(2, TwoBallLevel);
  Boot(1);
  // No frame runs between the selection and the checks, so the ball must change during the call
  // itself.
  PlayerData::GetInstance().SetCurSkinID(4);
  EXPECT_EQ(MainTexture(), SkinTexture(4));
  EXPECT_EQ(VisualMesh(), Model("UV1Mesh"));
  EXPECT_FLOAT_EQ(Visual().transform().LocalScale().x, 0.45f) << "the skin keeps the ball's size";

  // The level number is set before NextLevel is called, and levelId ends at 2: NextLevel does not
  // add another step of its own.
  PlayerData::GetInstance().SetCurLevel(2);
  GameManager::Instance()->NextLevel();
  RunFrames(2);
  EXPECT_EQ(levels().levelId, 2);
  EXPECT_EQ(MainTexture(), SkinTexture(4));
  EXPECT_EQ(VisualMesh(), Model("UV1Mesh"));
  // The one subscriber left is the new level's ball. A count of 2 would mean that the replaced
  // ball still listens.
  EXPECT_EQ(GameManager::Instance()->OnSkinSelectedEvent.Count(), 1u) << "the old ball unsubscribed";

  // Skin 2 goes back to the common model, which shows that the new ball hears the event and that
  // the mesh changes in both directions.
  PlayerData::GetInstance().SetCurSkinID(2);
  EXPECT_EQ(MainTexture(), SkinTexture(2));
  EXPECT_EQ(VisualMesh(), Model("CommonMesh"));
}

TEST_F(PlayerSkinTest, OnlyThePlayerBallWearsTheSkin) {
  WriteLevel(1, TwoBallLevel);
  Boot(1);
  const auto neutral = engine().GetResources().LoadTexture("Materials/NeutralBall");
  // Skin 4 brings in the other mesh and skin 2 restores the common one, so a leak to the second
  // ball would show in its mesh as well as its texture.
  for (int id : {4, 2}) {
    SCOPED_TRACE("skin " + std::to_string(id));
    PlayerData::GetInstance().SetCurSkinID(id);
    RunFrames(1);
    EXPECT_EQ(MainTexture(), SkinTexture(id));
    const GameObject& other = OtherVisual();
    // The materials must be separate objects, because a texture set on a shared one would appear
    // on both balls.
    EXPECT_NE(other.GetComponent<MeshRenderer>()->sharedMaterial,
              Visual().GetComponent<MeshRenderer>()->sharedMaterial);
    EXPECT_EQ(other.GetComponent<MeshRenderer>()->sharedMaterial->GetTexture("_MainTex"), neutral);
    EXPECT_EQ(other.GetComponent<MeshFilter>()->mesh, Model("CommonMesh"));
  }
}

// A skin's texture is laid out for its own model: wherever it is drawn, that model must be the mesh.
TEST_F(PlayerSkinTest, NoSkinIsDrawnOnAMeshItIsNotLaidOutFor) {
  WriteLevel(1, SharedMaterialLevel);
  Boot(1);
  for (int id = 1; id <= 6; ++id) {
    SCOPED_TRACE("skin " + std::to_string(id));
    PlayerData::GetInstance().SetCurSkinID(id);
    RunFrames(1);
    const auto skin = SkinDataManager::GetSkin(id);
    const auto wanted = Model(skin->skinType == SkinData::ModelType::UV1 ? "UV1Mesh" : "CommonMesh");
    // Counted so that the mesh check in the loop cannot pass merely because no renderer wears the
    // skin.
    int wearers = 0;
    for (const MeshRenderer* renderer : engine().FindObjectsOfType<MeshRenderer>()) {
      if (!renderer->sharedMaterial || renderer->sharedMaterial->GetTexture("_MainTex") != SkinTexture(id)) continue;
      ++wearers;
      EXPECT_EQ(renderer->gameObject().GetComponent<MeshFilter>()->mesh, wanted) << renderer->gameObject().Name();
    }
    EXPECT_EQ(wearers, 2) << "the player's ball and the one its template lets share the material";
  }
}

TEST_F(PlayerSkinTest, ASkinWhoseTextureIsMissingLeavesTheBallAsItWas) {
  WriteLevel(1, TwoBallLevel);
  Boot(1);
  // Asks for the UV1 model while the ball has the common one, so a change that swapped the mesh
  // before the texture failed to load would be noticed.
  engine().FindObjectOfType<Player>()->ChangeSkin(9, SkinData::ModelType::UV1);
  EXPECT_EQ(MainTexture(), SkinTexture(1));
  EXPECT_EQ(VisualMesh(), Model("CommonMesh"));
  const auto& lines = engine().GetLog().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    // Matches only the start of the line, up to the path; the rest of the message is left open.
    return line.rfind("Cannot change to skin 9: SkinTextures/SkinTexture_9.png", 0) == 0;
  }));
}

}  // namespace
}  // namespace pellora
