/*
 * Clicks the in-level panel's buttons and checks their effect on the level, the stored progress
 * and the other panels. Hint and skip go through a rewarded video: the click asks for it, EndVideo
 * closes it with or without a reward, and some frames later the level is restarted in hint mode,
 * won or left alone. Much of the checking is that nothing happens, which is read from the level's
 * address, its undo count and the coins.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ads/ad_intergration.h"
#include "level/level.h"
#include "progress/player_data.h"
#include "tests/ui/panels_fixture.h"
#include "ui/main_panel.h"

namespace pellora {
namespace {

using testing::PanelsFixture;

class MainPanelTest : public PanelsFixture {
 protected:
  std::string Title() { return PanelComponent<MainPanel>(Panel::MainPanel).text_Level->text; }
  // Compared by address: the same pointer after an action means that the level was not built
  // again.
  const Level* LevelInPlay() { return levels().curLevel.Get(); }
  // Level 2's first move pushes the other ball into a hole and leaves a move to undo.
  void FirstMoveOfLevelTwo() {
    // A void helper, as ASSERT macros require; the one move it leaves is what shows later whether
    // the level was restarted.
    Swipe({540, 700, 0}, {540, 1100, 0});
    RunSeconds(2.0f);
    ASSERT_EQ(levels().Session().UndoCount(), 1u);
  }
};

TEST_F(MainPanelTest, TheTitleFollowsCurLevelFromEverySource) {
  struct Case {
    int level;
    const char* title;
  };
  // Numbers are padded to two digits: 1 gives "Level 01" and 12 stays "Level 12".
  for (const Case c : {Case{1, "Level 01"}, Case{7, "Level 07"}, Case{12, "Level 12"}, Case{51, "Level 51"}}) {
    Boot(c.level);
    EXPECT_EQ(Title(), c.title) << c.level;
  }

  Boot(3);
  PlayerData::GetInstance().SetCurLevel(9);
  EXPECT_EQ(Title(), "Level 09") << "a level chosen elsewhere";
  game().LevelSuccess();
  RunSeconds(1.2f);
  ASSERT_EQ(PlayerData::GetInstance().CurLevel(), 10);
  // CurLevel is already 10 here, so the title must not simply follow the stored number while the
  // card is up.
  EXPECT_EQ(Title(), "Level 09") << "under the success card, the level just finished";
  ASSERT_TRUE(Click(Panel::LevelFinishPanel, "btn_NextLevel"));
  EXPECT_EQ(Title(), "Level 10") << "the next level built";
}

TEST_F(MainPanelTest, AHintWithNoVideoReadyOpensTheNoticeAndLeavesTheLevelAlone) {
  Boot(2);
  FirstMoveOfLevelTwo();
  const Level* before = LevelInPlay();
  ASSERT_TRUE(Click(Panel::MainPanel, "btn_Hint"));
  RunFrames(2);
  EXPECT_TRUE(ui().PanelShown(Panel::AdNotLodedPanel));
  // The click's request is remembered even though no video could be shown.
  EXPECT_EQ(PanelComponent<MainPanel>(Panel::MainPanel).rewardType, MainPanel::hintReward);
  EXPECT_EQ(LevelInPlay(), before);
  EXPECT_FALSE(LevelInPlay()->isHint);
  EXPECT_EQ(levels().Session().UndoCount(), 1u);
}

TEST_F(MainPanelTest, AnEarnedSkipWinsTheLevel) {
  // The reward may arrive before or after the video closes, and the skip must work in both orders.
  for (const RewardOrder order : {RewardOrder::BeforeClose, RewardOrder::AfterClose}) {
    BootWithAds(4, order);
    ASSERT_TRUE(Click(Panel::MainPanel, "btn_Skip"));
    EndVideo(true);
    RunSeconds(1.2f);
    EXPECT_TRUE(ui().PanelShown(Panel::LevelFinishPanel));
    EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 5);
    EXPECT_EQ(Title(), "Level 04") << "the skipped level, until the next is built";
  }
}

TEST_F(MainPanelTest, AnEarnedHintRestartsInHintModeAndRestartLeavesIt) {
  BootWithAds(2);
  FirstMoveOfLevelTwo();
  ASSERT_TRUE(Click(Panel::MainPanel, "btn_Hint"));
  EndVideo(true);
  RunFrames(2);
  ASSERT_NE(LevelInPlay(), nullptr);
  EXPECT_TRUE(LevelInPlay()->isHint);
  // The move made before the click is gone, which shows that the level was built afresh.
  EXPECT_TRUE((levels().Session().UndoCount() == 0u));
  EXPECT_TRUE(ui().GestureShown());
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 2);

  ASSERT_TRUE(Click(Panel::MainPanel, "btn_Restart"));
  RunFrames(2);
  EXPECT_FALSE(LevelInPlay()->isHint);
}

// The panel is never hidden, so its listener hears every reward; it pays only for a video that
// its own hint or skip click put on the screen.
TEST_F(MainPanelTest, RewardsThatOtherPanelsAskedForNeitherSkipNorRestart) {
  // What the panel went through before another panel's reward arrives: nothing, a request that got
  // no video, a video closed unearned, or a reward already paid out. None of them may leave a
  // claim on the next reward.
  enum class Before { Nothing, HintWithoutVideo, SkipClosedEarly, HintPaid };
  for (const Before before : {Before::Nothing, Before::HintWithoutVideo, Before::SkipClosedEarly, Before::HintPaid}) {
    BootWithAds(2);
    FirstMoveOfLevelTwo();
    if (before == Before::HintWithoutVideo) {
      AdNetworkSettings slow;
      slow.initDelay = 0.0;
      // A fill delay of 100 s keeps a new video from arriving by itself during the case.
      slow.fillDelayMin = slow.fillDelayMax = 100.0;
      slow.adSeconds = 1.0;
      Ads().SetSettings(std::move(slow));
      ASSERT_TRUE(Ads().SetPlacementReady("Rewarded", false));
      SdkNetAd::GetAd("Rewarded")->SetAdState(AdState::Loading);
      RunFrames(1);
      ASSERT_FALSE(AdIntergration::AdLoded());
      ASSERT_TRUE(Click(Panel::MainPanel, "btn_Hint"));
      ASSERT_TRUE(Click(Panel::AdNotLodedPanel, "btn_OK"));
      // Ready again, so that the restart panel's own video can play below.
      ASSERT_TRUE(Ads().SetPlacementReady("Rewarded", true));
      RunFrames(2);
    } else if (before == Before::SkipClosedEarly) {
      ASSERT_TRUE(Click(Panel::MainPanel, "btn_Skip"));
      EndVideo(false);
      RunFrames(30);
    } else if (before == Before::HintPaid) {
      ASSERT_TRUE(Click(Panel::MainPanel, "btn_Hint"));
      EndVideo(true);
      RunFrames(30);
    }
    // Read after the preparation, because a paid hint has replaced the level and set isHint.
    const Level* level = LevelInPlay();
    const bool hint = level->isHint;
    const int coins = PlayerData::GetInstance().Coin();

    ui().ShowPanel(Panel::RestartPanel, true);
    ASSERT_TRUE(Click(Panel::RestartPanel, "btn_WatchAd"));
    EndVideo(true);
    RunSeconds(1.5f);
    const int c = static_cast<int>(before);
    // The 200 coins prove that the reward was really given, so the unchanged level below means the
    // main panel ignored it.
    EXPECT_EQ(PlayerData::GetInstance().Coin(), coins + 200) << c;
    EXPECT_EQ(LevelInPlay(), level) << c << ": not restarted";
    EXPECT_EQ(LevelInPlay()->isHint, hint) << c;
    EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 2) << c << ": not skipped";
    EXPECT_FALSE(ui().PanelShown(Panel::LevelFinishPanel)) << c;
    EXPECT_TRUE(ui().PanelShown(Panel::RestartPanel)) << c;
  }
}

TEST_F(MainPanelTest, PauseAndSkinOpenTheirPanelsAndUndoTakesBackAMove) {
  Boot(2);
  FirstMoveOfLevelTwo();
  ASSERT_TRUE(Click(Panel::MainPanel, "btn_Undo"));
  EXPECT_TRUE((levels().Session().UndoCount() == 0u));
  ASSERT_TRUE(Click(Panel::MainPanel, "btn_Pause"));
  EXPECT_TRUE(ui().PanelShown(Panel::StartPanel));
  ASSERT_TRUE(Click(Panel::MainPanel, "btn_Skin"));
  EXPECT_TRUE(ui().PanelShown(Panel::SkinPanel));
}

}  // namespace
}  // namespace pellora
