#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "level/game_manager.h"
#include "level/player.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

const char* const TwoBallLevel =
    R"({"components": [{"type": "Level"}], "children": [
      {"template": "Board/Tile_Straight"}, {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
      {"template": "Board/Ball", "position": [0, 0, 0.5]}, {"template": "Board/Hole"}]})";

class PlayerSkinTest : public testing::GameSceneFixture {
 protected:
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
  PlayerData::GetInstance().SetCurSkinID(4);
  EXPECT_EQ(MainTexture(), SkinTexture(4));
  EXPECT_EQ(VisualMesh(), Model("UV1Mesh"));
  EXPECT_FLOAT_EQ(Visual().transform().LocalScale().x, 0.45f) << "the skin keeps the ball's size";

  PlayerData::GetInstance().SetCurLevel(2);
  GameManager::Instance()->NextLevel();
  RunFrames(2);
  EXPECT_EQ(levels().levelId, 2);
  EXPECT_EQ(MainTexture(), SkinTexture(4));
  EXPECT_EQ(VisualMesh(), Model("UV1Mesh"));
  EXPECT_EQ(GameManager::Instance()->OnSkinSelectedEvent.Count(), 1u) << "the old ball unsubscribed";

  PlayerData::GetInstance().SetCurSkinID(2);
  EXPECT_EQ(MainTexture(), SkinTexture(2));
  EXPECT_EQ(VisualMesh(), Model("CommonMesh"));
}

TEST_F(PlayerSkinTest, ASkinWhoseTextureIsMissingLeavesTheBallAsItWas) {
  WriteLevel(1, TwoBallLevel);
  Boot(1);
  engine().FindObjectOfType<Player>()->ChangeSkin(9, SkinData::ModelType::UV1);
  EXPECT_EQ(MainTexture(), SkinTexture(1));
  EXPECT_EQ(VisualMesh(), Model("CommonMesh"));
  const auto& lines = engine().GetLog().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Cannot change to skin 9: SkinTextures/SkinTexture_9.png", 0) == 0;
  }));
}

}  // namespace
}  // namespace pellora
