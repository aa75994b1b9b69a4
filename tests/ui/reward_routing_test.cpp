#include <gtest/gtest.h>

#include <string>

#include "progress/player_data.h"
#include "tests/ui/panels_fixture.h"

namespace pellora {
namespace {

using testing::PanelsFixture;

// Which panel a watched video pays: the one whose button asked for it, once, whatever other
// panel listens for rewards while the video is on the screen.
class RewardRoutingTest : public PanelsFixture {};

TEST_F(RewardRoutingTest, AVideoPaysThePanelThatAskedForItOnceInEitherRewardOrder) {
  struct Case {
    const char* name;
    Panel asker;
    const char* button;
    // Shown while the video plays, as the failure panel is when its wait ends under a video.
    Panel alsoShown;
    int coins;
    int curLevel;
  };
  for (const RewardOrder order : {RewardOrder::BeforeClose, RewardOrder::AfterClose}) {
    for (const Case& c :
         {Case{"skin video, failure panel opening", Panel::SkinPanel, "btn_WatchAd", Panel::RestartPanel, 200, 5},
          Case{"failure video, skin panel open", Panel::RestartPanel, "btn_WatchAd", Panel::SkinPanel, 200, 5},
          Case{"skip video, failure panel opening", Panel::MainPanel, "btn_Skip", Panel::RestartPanel, 20, 6}}) {
      const std::string name = std::string(c.name) + (order == RewardOrder::BeforeClose ? ", before" : ", after");
      BootWithAds(5, order);
      PlayerData& player = PlayerData::GetInstance();
      ui().ShowPanel(c.asker, true);
      ASSERT_TRUE(Click(c.asker, c.button)) << name;
      ui().ShowPanel(c.alsoShown, true);
      const Vector3 from = Descendant(PanelObject(c.asker), c.button)->transform().LocalPosition();
      EndVideo(true);
      if (c.asker != Panel::MainPanel) {
        ASSERT_FALSE(ui().LiveCoins().empty()) << name;
        // The two watch buttons lie about 250 apart; the coins have flown a frame or two.
        EXPECT_LT(Vector3::Distance(ui().LiveCoins().front()->transform().LocalPosition(), from), 120.0f)
            << name << ": from the asker's button";
      }
      RunSeconds(1.5f);
      EXPECT_EQ(player.Coin(), c.coins) << name;
      EXPECT_EQ(player.CurLevel(), c.curLevel) << name;
      EXPECT_TRUE(ui().PanelShown(c.asker) || c.asker == Panel::MainPanel) << name << ": the asker stays open";

      // A reward reported again for the same video, or for none, pays no one.
      SdkNetAd::GetAd("Rewarded")->EmitUserEarnedReward();
      RunSeconds(1.5f);
      EXPECT_EQ(player.Coin(), c.coins) << name;
      EXPECT_EQ(player.CurLevel(), c.curLevel) << name;
    }
  }
}

TEST_F(RewardRoutingTest, AVideoClosedEarlyLeavesNoClaimForTheNextOne) {
  BootWithAds(5);
  PlayerData& player = PlayerData::GetInstance();
  ASSERT_TRUE(Click(Panel::MainPanel, "btn_Skip"));
  EndVideo(false);
  RunSeconds(1.0f);
  ui().ShowPanel(Panel::SkinPanel, true);
  ASSERT_TRUE(Click(Panel::SkinPanel, "btn_WatchAd"));
  EndVideo(true);
  RunSeconds(1.5f);
  EXPECT_EQ(player.Coin(), 200);
  EXPECT_EQ(player.CurLevel(), 5) << "the unpaid skip stays unpaid";
}

}  // namespace
}  // namespace pellora
