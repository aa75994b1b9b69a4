/*
 * Runs the ad network as an engine service and checks when it starts, when its placements fill,
 * and how an ad or banner is shown and taken away. Time passes through RunFrame alone, so each
 * test asks for something, runs up to a chosen moment and looks at the result. The handlers set in
 * the fixture write init, reward and close events to the journal. With the fixture's settings the
 * start comes at 1.0 seconds and the ads half a second later, which is where the times in the
 * tests come from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/button.h"

namespace pellora {
namespace {

class AdNetworkTest : public ::testing::Test {
 protected:
  AdNetworkTest() {
    AdNetworkSettings settings;
    settings.initDelay = 1.0;
    // Equal bounds leave the delay no room to vary, so the tests can count on a fill at about 1.5
    // seconds.
    settings.fillDelayMin = settings.fillDelayMax = 0.5;
    // The engine takes ownership of the network; from here on it is reached through network(),
    // which needs this step to have been done.
    engine_.Install(std::make_unique<AdNetwork>(engine_, Placements, settings));
    network().SetInitFinishedHandler(
        [this](bool ok, std::string) { journal.push_back(ok ? "init ok" : "init failed"); });
    network().SetRewardGivenHandler([this](std::string id, std::string) { journal.push_back("reward " + id); });
    network().SetRewardedVideoClosedHandler([this](std::string id, std::string) { journal.push_back("closed " + id); });
    network().SetInterstitialClosedHandler([this](std::string id, std::string) { journal.push_back("closed " + id); });
  }
  // Static, so it already exists when the constructor hands it over. There are two interstitials
  // so that a second ad can be requested while the first is on screen.
  static inline const std::vector<AdPlacement> Placements{{"Banner", AdType::Banner},
                                                          {"Interstitial_end", AdType::Interstitial},
                                                          {"Interstitial_splash", AdType::Interstitial},
                                                          {"Rewarded", AdType::Rewarded}};

  AdNetwork& network() { return *engine_.FindService<AdNetwork>(); }
  // Plays whole frames of a sixtieth of a second and may end up to one frame late. The small
  // margin avoids an extra frame when the summed steps fall just short of the target. A time
  // already reached runs nothing.
  void RunUntil(double time) {
    while (engine_.Time().FrameTime() + 1e-6 < time) engine_.RunFrame(1.0f / 60.0f);
  }

  Engine engine_{PELLORA_RESOURCE_DIR};
  std::vector<std::string> journal;
};

TEST_F(AdNetworkTest, StartsAfterItsDelayAndFillsAfterTheFillDelay) {
  network().Initialize(0);
  RunUntil(0.95);
  EXPECT_TRUE(journal.empty());
  RunUntil(1.05);
  EXPECT_EQ(journal, std::vector<std::string>{"init ok"});
  // The network has started, but its ads are still half a second from filling.
  EXPECT_FALSE(network().IsRewardedVideoReady());
  RunUntil(1.55);
  EXPECT_TRUE(network().IsRewardedVideoReady());
  EXPECT_TRUE(network().IsInterstitialReady("Interstitial_end"));
  EXPECT_FALSE(network().IsInterstitialReady("Rewarded")) << "a rewarded placement is no interstitial";
  EXPECT_FALSE(network().IsInterstitialReady("NoSuchPlacement"));
}

TEST_F(AdNetworkTest, AFailedStartIsReportedAndNothingEverFills) {
  AdNetworkSettings settings = network().Settings();
  settings.initFails = true;
  // The changed settings are put in place before Initialize, so they apply to this start.
  network().SetSettings(settings);
  network().Initialize(0);
  // Far beyond the 1.5 seconds at which a good start would have filled the placements.
  RunUntil(5.0);
  EXPECT_EQ(journal, std::vector<std::string>{"init failed"});
  EXPECT_FALSE(network().IsRewardedVideoReady());
}

TEST_F(AdNetworkTest, WithNoFillRateNothingFillsUntilForced) {
  AdNetworkSettings settings = network().Settings();
  settings.fillRate = 0.0f;
  network().SetSettings(settings);
  network().Initialize(0);
  RunUntil(10.0);
  EXPECT_FALSE(network().IsRewardedVideoReady());
  // Forcing a placement ready works around the fill rate. The return value tells whether the
  // placement exists.
  EXPECT_TRUE(network().SetPlacementReady("Rewarded", true));
  EXPECT_TRUE(network().IsRewardedVideoReady());
  EXPECT_FALSE(network().SetPlacementReady("NoSuchPlacement", true));
}

TEST_F(AdNetworkTest, AShownAdPausesTheAppCountsDownAndResumesWhenClosed) {
  network().Initialize(0);
  // Just past the fill at about 1.5 seconds, so there is an ad to show.
  RunUntil(1.6);
  network().ShowInterstitial("Interstitial_end");
  EXPECT_FALSE(engine_.AppPaused()) << "the ad takes the screen in the next frame";
  EXPECT_FALSE(network().IsInterstitialReady("Interstitial_end")) << "a shown ad is used up";
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(engine_.AppPaused());
  // Asked for while the first ad is up, so it changes nothing: the current ad stays.
  network().ShowInterstitial("Interstitial_splash");
  EXPECT_EQ(network().CurrentAd()->placement, "Interstitial_end") << "one ad at a time";
  // The frame clock has to run on while the app is paused, or this loop would not end.
  RunUntil(engine_.Time().FrameTime() + 2.0);
  // Three seconds left after two have passed means the ad counts down from five. The tolerance is
  // a little over one frame, which is 0.0167 seconds.
  EXPECT_NEAR(network().CurrentAd()->secondsLeft, 3.0, 0.02);
  GameObject* countdown = engine_.Find(AdNetwork::CountdownName);
  ASSERT_NE(countdown, nullptr);
  // The click closes the ad at once: the app resumes and the handler is called before any further
  // frame. The ad may be closed before its countdown has ended.
  engine_.Find(AdNetwork::CloseButtonName)->GetComponent<Button>()->Click();
  EXPECT_FALSE(engine_.AppPaused());
  EXPECT_FALSE(network().CurrentAd().has_value());
  EXPECT_EQ(journal.back(), "closed Interstitial_end");
}

TEST_F(AdNetworkTest, TheBannerSitsAtTheBottomOnceFilledAndItsRemovalIsReported) {
  std::vector<std::string> removed;
  network().SetBannerRemovedHandler([&](std::string id, std::string) { removed.push_back(id); });
  // Requested before the network has even started. The request is remembered, and the banner
  // appears once its placement is filled.
  network().ShowBannerAtBottom("Banner");
  EXPECT_FALSE(network().BannerShown());
  network().Initialize(0);
  RunUntil(1.6);
  EXPECT_TRUE(network().BannerShown());
  EXPECT_NE(engine_.Find("SampleBanner"), nullptr);
  network().HideBottomBanner();
  // The removal is reported in the next frame, not from within the call to hide.
  EXPECT_TRUE(removed.empty());
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(removed, std::vector<std::string>{"Banner"});
  EXPECT_EQ(engine_.Find("SampleBanner"), nullptr);
}

}  // namespace
}  // namespace pellora
