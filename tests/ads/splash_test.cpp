#include <gtest/gtest.h>

#include "ads/ad_intergration.h"
#include "ads/sdk_net.h"
#include "tests/ads/ads_fixture.h"

namespace pellora {
namespace {

using SplashTest = testing::AdsFixture;

// The network starts in the first frame and the splash's continuation runs then.
constexpr double ContinuationTime = 1.0 / 60.0;

TEST_F(SplashTest, AnInterstitialReadyAtTheFirstCheckShowsAfterOneSecondThenTheBanner) {
  Boot(Network(0.5));
  const double shown = TimeWhen([&] { return Ads().CurrentAd().has_value(); });
  EXPECT_NEAR(shown, ContinuationTime + 1.0, 1.5 * FrameSeconds);
  EXPECT_TRUE(Found(GameMarker)) << "the game scene loads beneath the splash";

  // The ad takes the screen a frame later: the app pauses and the splash goes, banner up.
  RunFrames(2);
  EXPECT_TRUE(engine().AppPaused());
  EXPECT_FALSE(Found("InterstitialSplash"));
  EXPECT_TRUE(SdkNetAd::ins->openSplashClosed);
  EXPECT_EQ(Ad("Banner").StoredAdState(), AdState::Show);
  EXPECT_TRUE(Ads().BannerShown());
  EXPECT_EQ(Ad("Rewarded").StoredAdState(), AdState::Loading);

  Ads().CloseAd();
  EXPECT_FALSE(engine().AppPaused());
  EXPECT_EQ(Ad("Interstitial_end").StoredAdState(), AdState::Destory);
  RunUntil(engine().Time().FrameTime() + 0.25);
  EXPECT_EQ(Ad("Interstitial_end").StoredAdState(), AdState::Loading);
}

TEST_F(SplashTest, WithoutAnInterstitialTheSplashClosesEightSecondsAfterTheContinuation) {
  Boot(Network(0.5, 0.0f));
  RunUntil(ContinuationTime + 3.0);
  // Pauses while no interstitial is up leave the splash alone.
  engine().SetAppPaused(true);
  engine().SetAppPaused(false);
  RunUntil(ContinuationTime + 7.95);
  EXPECT_TRUE(Found("InterstitialSplash"));
  EXPECT_FALSE(SdkNetAd::ins->openSplashClosed);
  RunUntil(ContinuationTime + 8.05);
  EXPECT_FALSE(Found("InterstitialSplash"));
  EXPECT_TRUE(SdkNetAd::ins->openSplashClosed);
  EXPECT_FALSE(Ads().CurrentAd().has_value());
  EXPECT_EQ(Ad("Banner").StoredAdState(), AdState::Show) << "the banner is asked for even with nothing to show";
  EXPECT_EQ(Ad("Interstitial_end").StoredAdState(), AdState::Loading);
  EXPECT_EQ(Ad("Rewarded").StoredAdState(), AdState::Loading);
  RunFrames(1);
  EXPECT_TRUE(Ad("Interstitial_end").EventAdClosed.Empty()) << "the splash that went still listens";
}

TEST_F(SplashTest, AnInterstitialThatFillsLateIsShownAtALaterCheck) {
  Boot(Network(3.2));
  const double shown = TimeWhen([&] { return Ads().CurrentAd().has_value(); });
  EXPECT_NEAR(shown, ContinuationTime + 4.0, 1.5 * FrameSeconds);
}

TEST_F(SplashTest, TheSplashWaitsForANetworkThatIsSlowToStart) {
  AdNetworkSettings slow = Network(0.5);
  slow.initDelay = 4.0;
  Boot(slow);
  RunUntil(4.9);
  EXPECT_FALSE(Found(GameMarker));
  const double shown = TimeWhen([&] { return Ads().CurrentAd().has_value(); });
  EXPECT_NEAR(shown, 4.0 + 1.0, 2.0 * FrameSeconds);
}

TEST_F(SplashTest, AFailedNetworkStartStillEndsTheSplash) {
  AdNetworkSettings failing = Network(0.5);
  failing.initFails = true;
  Boot(failing);
  RunUntil(ContinuationTime + 8.05);
  EXPECT_TRUE(Found(GameMarker));
  EXPECT_FALSE(Found("InterstitialSplash"));
  EXPECT_FALSE(Ads().BannerShown());
}

TEST_F(SplashTest, TheNativeSplashLetsTheGameInEightSecondsAfterItsFirstFrame) {
  Boot(Network(0.5), SplashKind::Native);
  // First frame at 1/60 s; the wait starts one frame later.
  RunUntil(2.0 / 60.0 + 7.95);
  EXPECT_TRUE(Found("NativeSplash"));
  EXPECT_FALSE(Found(GameMarker));
  RunUntil(2.0 / 60.0 + 8.05);
  EXPECT_TRUE(Found(GameMarker));
  EXPECT_FALSE(Found("NativeSplash"));
  EXPECT_NE(SdkNet::Instance(), nullptr) << "the services survive the scene load";
  EXPECT_EQ(Ad("Interstitial_splash").StoredAdState(), AdState::Destory);
  for (const char* id : {"Banner", "Interstitial_end", "Rewarded"}) {
    EXPECT_EQ(Ad(id).StoredAdState(), AdState::Loading) << id;
  }
  EXPECT_FALSE(Ads().CurrentAd().has_value());
  EXPECT_TRUE(Ad("Interstitial_splash").EventAdFailedToLoad.Empty()) << "the splash that went still listens";
  EXPECT_TRUE(Ad("Interstitial_splash").EventAdImpression.Empty());
}

TEST_F(SplashTest, ANativeAdThatFailsToLoadBeginsTheGameAtOnce) {
  Boot(Network(0.5), SplashKind::Native);
  RunFrames(3);
  Ad("Interstitial_splash").EmitAdFailedToLoad();
  RunFrames(1);
  EXPECT_TRUE(Found(GameMarker));
}

// Whatever the network does, the game is in and the splash gone by the deadline, with the
// banner asked for; a network that answers in time keeps the timings above.
TEST_F(SplashTest, NoNetworkHoldsThePlayerOnTheSplashPastItsDeadline) {
  struct Case {
    const char* name;
    double initDelay;
    bool refuseShows;
    bool gaveUp;
  };
  for (const Case& c : {Case{"never starts", 1e9, false, true}, Case{"starts after 20 s", 20.0, false, true},
                        Case{"starts after 8 s", 8.0, false, false}, Case{"refuses the show", 0.5, true, true}}) {
    AdNetworkSettings settings = Network(0.5);
    settings.initDelay = c.initDelay;
    Boot(settings);
    if (c.refuseShows) {
      // An ad of the network's own on the screen: the splash's show is refused under it.
      RunUntil(1.1);
      Ads().ShowRewardedVideo("Rewarded");
    }
    const double closed = TimeWhen([&] { return !Found("InterstitialSplash"); }, 30.0);
    EXPECT_GT(closed, 0.0) << c.name;
    EXPECT_LE(closed, 10.0) << c.name;
    EXPECT_TRUE(Found(GameMarker)) << c.name;
    EXPECT_TRUE(SdkNetAd::ins->openSplashClosed) << c.name;
    EXPECT_EQ(Ad("Banner").StoredAdState(), AdState::Show) << c.name;
    EXPECT_EQ(Logged("The splash gives up on its interstitial"), c.gaveUp) << c.name;
  }
}

// An app that installs no ad SDK still reaches the game: the base adapter never finishes
// starting, so the splash waits out its deadline, and no ad ever loads.
TEST_F(SplashTest, WithoutAnAdSdkTheSplashGivesUpAndNoAdLoads) {
  Boot(std::nullopt);
  const double closed = TimeWhen([&] { return !Found("InterstitialSplash"); }, 30.0);
  EXPECT_GT(closed, 0.0);
  EXPECT_LE(closed, 10.0);
  EXPECT_TRUE(Found(GameMarker));
  EXPECT_TRUE(Logged("The splash gives up on its interstitial"));
  RunUntil(closed + 5.0);
  for (const char* id : {"Banner", "Interstitial_end", "Rewarded"}) EXPECT_EQ(Ad(id).AdState(), AdState::Loading) << id;
  EXPECT_FALSE(AdIntergration::AdLoded());
}

}  // namespace
}  // namespace pellora
