#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/sdk_net_ad.h"
#include "board/ball.h"
#include "level/game_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_network.h"
#include "progress/player_data.h"
#include "scenes/game_scenes.h"
#include "tests/level/game_scene_fixture.h"
#include "ui/game_ui.h"
#include "ui/level_error_panel.h"
#include "ui/main_panel.h"
#include "ui/ui_manager.h"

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
    EXPECT_FALSE(levels().Session().Balls().empty()) << "the level did not load";
    if (levels().Session().Balls().empty()) return 120;
    Swipe({540, 900, 0}, {540, 1100, 0});
    int frames = 0;
    while (!levels().Session().Balls().front()->data.hasIntoHole && frames < 120) {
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
    Ads().SetSettings(std::move(settings));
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
      if (Ads().AdOnScreen()) return frame / 60.0;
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
      // Past the last level a random template loads; make it the test's. The notice about the
      // missing template stays until the player plays on: put it away, as the test's is in place.
      WriteLevel(levels().levelId, Level(false));
      levels().GenerateLevel(false);
      engine().Find(LevelErrorPanel::PanelName)->SetActive(false);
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
  Ads().CloseAd();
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
  while (levels().Session().Balls()[1]->State() != BallState::SlipAway && frames < 120) {
    RunFrames(1);
    ++frames;
  }
  ASSERT_EQ(levels().Session().Balls()[1]->State(), BallState::SlipAway);
  UIManager& ui = *GameUi();
  RunFrames(88);
  EXPECT_FALSE(ui.PanelShown(Panel::RestartPanel));
  RunFrames(3);
  EXPECT_TRUE(ui.PanelShown(Panel::RestartPanel) || Logged("No panel RestartPanel under UIRoot"))
      << "the failure panel is asked for 1.5 s after the slip";
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 1);
}

// One end per board: what the player does in the waits after a decided end.
class OneLevelEndTest : public LevelEndTest {
 protected:
  UIManager& Ui() { return *GameUi(); }
  MainPanel& InLevelPanel() { return *engine().FindObjectOfType<MainPanel>(); }
  // Frames until the pushed ball slips away, which decides the loss.
  void PushTheBallOff() {
    WriteLevel(1, PushOffTheBoard);
    Boot(1);
    Swipe({540, 900, 0}, {540, 1100, 0});
    for (int frames = 0; levels().Session().Balls()[1]->State() != BallState::SlipAway && frames < 120; ++frames)
      RunFrames(1);
    ASSERT_EQ(levels().Session().Balls()[1]->State(), BallState::SlipAway);
  }
};

TEST_F(OneLevelEndTest, TheDecidedEndNamesItsOutcomeAndWhyALevelWasLost) {
  struct Case {
    const char* name;
    std::string level;
    LevelEnd end;
  };
  for (const Case& c :
       {Case{"won", Level(false), {LevelOutcome::Won, std::nullopt}},
        Case{"hole left empty", Level(true), {LevelOutcome::Lost, LossReason::HoleLeftEmpty}},
        Case{"ball left the board", PushOffTheBoard, {LevelOutcome::Lost, LossReason::BallLeftBoard}}}) {
    WriteLevel(2, c.level);
    Boot(2);
    EXPECT_EQ(GameManager::Instance()->DecidedEnd(), nullptr) << c.name;
    Swipe({540, 900, 0}, {540, 1100, 0});
    RunFrames(60);
    const LevelEnd* end = GameManager::Instance()->DecidedEnd();
    ASSERT_NE(end, nullptr) << c.name;
    EXPECT_EQ(*end, c.end) << c.name;
  }
}

TEST_F(OneLevelEndTest, AfterABallSlipsAwaySwipesAreRefusedAndOnlyTheFailurePanelOpens) {
  PushTheBallOff();
  // Back down into the hole, which would have filled every hole.
  Swipe({540, 1100, 0}, {540, 900, 0});
  RunFrames(120);
  EXPECT_FALSE(levels().Session().Balls()[0]->data.hasIntoHole);
  EXPECT_TRUE(Ui().PanelShown(Panel::RestartPanel));
  EXPECT_FALSE(Ui().PanelShown(Panel::LevelFinishPanel));
  EXPECT_EQ(PlayerData::GetInstance().Coin(), 0);
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 1);
}

TEST_F(OneLevelEndTest, UndoOrRestartInTheFailureWaitCancelsTheFailure) {
  struct Case {
    const char* name;
    void (MainPanel::*button)();
  };
  for (const Case& c : {Case{"undo", &MainPanel::OnClickBtnUndo}, Case{"restart", &MainPanel::OnClickBtnRestart}}) {
    PushTheBallOff();
    RunFrames(30);
    (InLevelPanel().*c.button)();
    RunFrames(120);
    EXPECT_FALSE(Ui().PanelShown(Panel::RestartPanel)) << c.name << ": the board it left is healthy";
    EXPECT_EQ(GameManager::Instance()->DecidedEnd(), nullptr) << c.name;
    // The fresh board plays on: the player ball rolls down into the hole and wins.
    Swipe({540, 1100, 0}, {540, 900, 0});
    RunFrames(90);
    EXPECT_TRUE(Ui().PanelShown(Panel::LevelFinishPanel)) << c.name;
    EXPECT_FALSE(Ui().PanelShown(Panel::RestartPanel)) << c.name;
    EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 2) << c.name;
  }
}

TEST_F(OneLevelEndTest, ASkipOrASecondEndInTheSuccessWaitPaysAndAdvancesOnce) {
  struct Case {
    const char* name;
    void (*secondEnd)(GameManager&);
  };
  for (const Case& c :
       {Case{"skip", [](GameManager& gm) { gm.LevelSuccess(); }}, Case{"slip", [](GameManager& gm) { gm.LevelFail(); }},
        Case{"drop", [](GameManager& gm) { gm.CheckLevelEnd(); }}}) {
    WriteLevel(1, Level(false));
    Boot(1);
    ASSERT_LT(RollIntoTheHole(), 120) << c.name;
    RunFrames(20);
    c.secondEnd(*GameManager::Instance());
    RunFrames(150);
    EXPECT_EQ(PlayerData::GetInstance().Coin(), 20) << c.name;
    EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 2) << c.name;
    EXPECT_TRUE(Ui().PanelShown(Panel::LevelFinishPanel)) << c.name;
    EXPECT_FALSE(Ui().PanelShown(Panel::RestartPanel)) << c.name;
  }
}

TEST_F(OneLevelEndTest, AWonBoardCannotBeTakenBackOrBuiltAgainBeforeItsPanel) {
  WriteLevel(1, Level(false));
  Boot(1);
  ASSERT_LT(RollIntoTheHole(), 120);
  RunFrames(10);
  InLevelPanel().OnClickBtnUndo();
  InLevelPanel().OnClickBtnRestart();
  RunFrames(60);
  EXPECT_TRUE(levels().Session().Balls()[0]->data.hasIntoHole) << "the won board stays";
  EXPECT_EQ(PlayerData::GetInstance().Coin(), 20);
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 2);
}

TEST_F(OneLevelEndTest, TheNextLevelStartsFreeOfTheLastOnesEndAndPanels) {
  PushTheBallOff();
  RunFrames(100);
  ASSERT_TRUE(Ui().PanelShown(Panel::RestartPanel));
  levels().GenerateLevel(true);  // a hint earned through a video asked for before the slip
  RunFrames(1);
  EXPECT_FALSE(Ui().PanelShown(Panel::RestartPanel));
  EXPECT_EQ(GameManager::Instance()->DecidedEnd(), nullptr);
}

}  // namespace
}  // namespace pellora
