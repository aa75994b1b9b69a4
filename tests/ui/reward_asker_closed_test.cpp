#include <gtest/gtest.h>

#include <string>

#include "level/level.h"
#include "progress/player_data.h"
#include "tests/ui/panels_fixture.h"
#include "ui/panel.h"

namespace pellora {
namespace {

using testing::PanelsFixture;

class RewardAskerClosedTest : public PanelsFixture {};

// A panel that asked for a video and closed (or whose level was rebuilt) before the video
// showed is still the one it pays, once; a second video nobody asked for pays nobody.
TEST_F(RewardAskerClosedTest, TheVideoPaysThePanelThatAskedOnceWhateverHappenedToIt) {
  struct Case {
    const char* name;
    Panel panel;
    const char* ask;
    Panel closer;
    const char* close;
    int coins;
  };
  const Case cases[] = {
      {"skin panel, then Return", Panel::SkinPanel, "btn_WatchAd", Panel::SkinPanel, "btn_Return", 200},
      {"failure panel, then Restart", Panel::RestartPanel, "btn_WatchAd", Panel::RestartPanel, "btn_Restart", 200},
      {"hint, then Restart", Panel::MainPanel, "btn_Hint", Panel::MainPanel, "btn_Restart", 0},
  };
  for (const RewardOrder order : {RewardOrder::BeforeClose, RewardOrder::AfterClose}) {
    for (const Case& c : cases) {
      const std::string name = std::string(c.name) + (order == RewardOrder::BeforeClose ? ", reward first" : "");
      BootWithAds(12, order);
      const int coins = PlayerData::GetInstance().Coin();
      if (c.panel != Panel::MainPanel) ui().ShowPanel(c.panel, true);
      ASSERT_TRUE(Click(c.panel, c.ask)) << name;
      ASSERT_TRUE(Click(c.closer, c.close)) << name;
      EndVideo(true);
      RunFrames(5);
      EXPECT_EQ(PlayerData::GetInstance().Coin(), coins + c.coins) << name;
      if (c.panel == Panel::MainPanel) {
        EXPECT_TRUE(levels().curLevel->isHint) << name << ": the hint was bought on the rebuilt board";
      }

      // A second video that nobody asked for.
      RunSeconds(1.0f);
      const int paid = PlayerData::GetInstance().Coin();
      ASSERT_EQ(SdkNetAd::GetAd("Rewarded")->AdState(), AdState::Loaded) << name;
      SdkNetAd::GetAd("Rewarded")->Show();
      EndVideo(true);
      RunFrames(5);
      EXPECT_EQ(PlayerData::GetInstance().Coin(), paid) << name << ": a video nobody asked for";
    }
  }
}

}  // namespace
}  // namespace pellora
