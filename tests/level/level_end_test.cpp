#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/ball.h"
#include "level/game_manager.h"
#include "ads/sdk_net_ad.h"
#include "platform/sdk/ad_network.h"
#include "progress/player_data.h"
#include "scenes/game_scenes.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// The player ball rolls up into a hole on the second tile; with `secondHole`, a hole further
// up stays empty when it drops.
std::string Level(bool secondHole) {
  std::string children = R"({"template": "Board/Tile_Straight", "position": [0, 0, 0]},
    {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
    {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
    {"template": "Board/Hole", "position": [0, 0, 1]})";
  if (secondHole) {
    children += R"(, {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
      {"template": "Board/Hole", "position": [0, 0, 2]})";
  }
  return R"({"components": [{"type": "Level"}], "children": [)" + children + "]}";
}

class LevelEndTest : public testing::GameSceneFixture {
 protected:
  // Frames until the player ball has dropped in; the end check runs in that frame.
  int RollIntoTheHole() {
    EXPECT_FALSE(levels().balls.empty()) << "the level did not load";
    if (levels().balls.empty()) return 120;
    Swipe({540, 900, 0}, {540, 1100, 0});
    int frames = 0;
    while (!levels().balls.front()->data.hasIntoHole && frames < 120) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }
  bool Logged(const std::string& line) {
    const auto& lines = engine().GetLog().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(LevelEndTest, TheLastHoleFilledByThePlayerWinsTwentyCoinsAndTheNextLevel) {
  WriteLevel(4, Level(false));
  Boot(4);
  ASSERT_LT(RollIntoTheHole(), 120);
  EXPECT_TRUE(Logged("check level end"));
  PlayerData& player = PlayerData::GetInstance();
  const int coins = player.Coin();

  RunFrames(29);
  EXPECT_EQ(player.Coin(), coins) << "nothing before 0.5 s";
  RunFrames(31);  // 1.0 s after the end
  EXPECT_EQ(player.Coin(), coins + 20);
  EXPECT_EQ(player.CurLevel(), 5);
}

TEST_F(LevelEndTest, DroppingInWhileAHoleIsEmptyLosesAndKeepsTheLevel) {
  WriteLevel(4, Level(true));
  Boot(4);
  ASSERT_LT(RollIntoTheHole(), 120);
  EXPECT_TRUE(Logged("check level end"));
  RunFrames(120);
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 4);
  EXPECT_EQ(PlayerData::GetInstance().Coin(), 0);
}

}  // namespace
}  // namespace pellora

namespace pellora {
namespace {

// The level end with the ad service of the first scene running beneath the game scene, every
// placement filled at once, so that an interstitial request shows.
class LevelEndAdsTest : public LevelEndTest {
 protected:
  void BootWithAds(int level) {
    WriteLevel(level, Level(false));
    Boot(level, 0);
    AdNetworkSettings settings;
    settings.initDelay = 0.0;
    settings.fillDelayMin = settings.fillDelayMax = 0.0;
    engine().Ads().SetSettings(std::move(settings));
    engine().Scenes().LoadSceneNow(SceneIndex::First);
    engine().Scenes().LoadSceneNow(SceneIndex::Game);
    SdkNetAd::LoadAll();  // what the splash asks for before it hands over
    RunFrames(30);
    ASSERT_EQ(SdkNetAd::GetAd("Interstitial_end")->AdState(), AdState::Loaded);
  }
  // Seconds from the end until an ad is on the screen; -1 if none within 1.5 s.
  double InterstitialAfterTheEnd() {
    for (int frame = 1; frame <= 90; ++frame) {
      RunFrames(1);
      if (engine().Ads().AdOnScreen()) return frame / 60.0;
    }
    return -1.0;
  }
};

TEST_F(LevelEndAdsTest, AnInterstitialFollowsEveryThirdLevelWonBeforeTheCoins) {
  struct Case {
    int level;
    bool interstitial;
  };
  for (const Case c : {Case{3, true}, Case{4, false}, Case{51, true}}) {
    BootWithAds(c.level);
    if (c.level > PlayerData::LevelCount) {
      // Past the last level a random template loads; make it the test's.
      WriteLevel(levels().levelId, Level(false));
      levels().GenerateLevel(false);
      RunFrames(1);
    }
    ASSERT_LT(RollIntoTheHole(), 120) << c.level;
    const int coins = PlayerData::GetInstance().Coin();
    const double shown = InterstitialAfterTheEnd();
    if (c.interstitial) {
      EXPECT_NEAR(shown, 0.5, 0.05) << c.level;
      EXPECT_EQ(PlayerData::GetInstance().Coin(), coins) << c.level << ": the coins come after";
    } else {
      EXPECT_EQ(shown, -1.0) << c.level;
    }
  }
}

TEST_F(LevelEndAdsTest, ASkipOnLevelSixWinsWithoutAHoleAndAnInterstitial) {
  BootWithAds(6);
  GameManager::Instance()->LevelSuccess();
  EXPECT_NEAR(InterstitialAfterTheEnd(), 0.5, 0.05);
  engine().Ads().CloseAd();
  RunFrames(60);
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 7);
  EXPECT_FALSE(levels().CheckLevelSuccess()) << "no hole was tested";
}

}  // namespace
}  // namespace pellora

namespace pellora {
namespace {

// The player ball pushes the only other ball off the end of the track; the hole lies behind it.
const char* const PushOffTheBoard = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, -1]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
  {"template": "Board/Ball", "position": [0, 0, 0.5]},
  {"template": "Board/Hole", "position": [0, 0, -1]}]})";

TEST_F(LevelEndTest, ABallPushedOffTheBoardLosesTheLevelAfterOneAndAHalfSeconds) {
  WriteLevel(1, PushOffTheBoard);
  Boot(1);
  Swipe({540, 900, 0}, {540, 1100, 0});
  int frames = 0;
  while (levels().balls[1]->State() != BallState::SlipAway && frames < 120) {
    RunFrames(1);
    ++frames;
  }
  ASSERT_EQ(levels().balls[1]->State(), BallState::SlipAway);
  UIManager& ui = *GameManager::Instance()->uiManager;
  RunFrames(88);
  EXPECT_FALSE(ui.PanelShown(Panel::RestartPanel));
  RunFrames(3);
  EXPECT_TRUE(ui.PanelShown(Panel::RestartPanel) || Logged("No panel RestartPanel under UIRoot"))
      << "the failure panel is asked for 1.5 s after the slip";
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 1);
}

}  // namespace
}  // namespace pellora
