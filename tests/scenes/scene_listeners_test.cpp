#include <gtest/gtest.h>

#include <vector>

#include "ads/sdk_net_ad.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "tests/ui/panels_fixture.h"

namespace pellora {
namespace {

// How many listen to what outlives the game scene: the player data, the skin catalogue, the
// engine's own events and the rewarded video's element.
std::vector<std::size_t> OutlivingListeners(Engine& engine) {
  PlayerData& data = PlayerData::GetInstance();
  return {data.OnCoinChangedEvent.Count(),
          data.OnLevelChangedEvent.Count(),
          SkinDataManager::OnSkinUnlockEvent.Count(),
          engine.BeforeDraw().Count(),
          engine.ButtonClicked().Count(),
          SdkNetAd::GetAd("Rewarded")->EventUserEarnedReward.Count()};
}

class SceneListenersTest : public testing::PanelsFixture {
 protected:
  // With the panels that listen only while they are shown.
  void ShowListeningPanels() {
    ui().ShowPanel(Panel::SkinPanel, true);
    ui().ShowPanel(Panel::RestartPanel, true);
    RunFrames(1);
  }
};

TEST_F(SceneListenersTest, AReloadedGameSceneLeavesNoListenerOfTheOldOne) {
  BootWithAds(1);
  ShowListeningPanels();
  const std::vector<std::size_t> firstScene = OutlivingListeners(engine());

  engine().Scenes().LoadSceneNow(SceneIndex::Game);
  RunFrames(1);
  ShowListeningPanels();
  EXPECT_EQ(OutlivingListeners(engine()), firstScene);

  // Each would reach a freed component of the old scene if it still listened.
  PlayerData::GetInstance().AddCoin(500, Vector3::Zero());
  SkinDataManager::UnlockRandom();
  PlayerData::GetInstance().SetCurLevel(2);
  EXPECT_TRUE(Click(Panel::SkinPanel, "btn_Return"));
  RunFrames(2);
}

TEST_F(SceneListenersTest, AReloadedLevelLeavesOnePlayerBallDressedBySkinSelection) {
  Boot(1);
  ASSERT_EQ(game().OnSkinSelectedEvent.Count(), 1u);
  levels().GenerateLevel(false);
  RunFrames(1);
  EXPECT_EQ(game().OnSkinSelectedEvent.Count(), 1u);
  PlayerData::GetInstance().SetCurSkinID(1);
}

}  // namespace
}  // namespace pellora
