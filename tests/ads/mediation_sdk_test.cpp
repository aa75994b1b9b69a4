#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_intergration.h"
#include "ads/mediation_sdk.h"
#include "platform/ui/button.h"
#include "tests/ads/ads_fixture.h"

namespace pellora {
namespace {

// Reward listeners as the panels register them, writing down the order things arrive in.
struct Listener {
  std::vector<std::string>* journal;
  std::string name;
  void OnReward(AdElement&) { journal->push_back(name); }
  void OnClosed(AdElement&) { journal->push_back("closed"); }
};

class MediationSdkTest : public testing::AdsFixture {
 protected:
  // The ad test screen: the ad service without a splash; the network fills after a second.
  void BootAt(AdNetworkSettings settings) {
    Boot(std::move(settings), SplashKind::Interstitial, SceneIndex::AdTest);
    RunFrames(1);
  }
  MediationSdk& Adapter() { return static_cast<MediationSdk&>(*SdkNetAd::ins->Sdk()); }
};

TEST_F(MediationSdkTest, TheSdkIsAskedOnlyWhileAnElementIsLoading) {
  BootAt(Network(1.0));
  AdElement& interstitial = Ad("Interstitial_end");
  EXPECT_EQ(interstitial.AdState(), AdState::Loading);
  interstitial.Show();
  EXPECT_EQ(interstitial.StoredAdState(), AdState::Loading);
  EXPECT_FALSE(Ads().CurrentAd().has_value());

  RunUntil(1.05);
  EXPECT_EQ(interstitial.AdState(), AdState::Loaded);
  // Once loaded, an empty network changes nothing: the element does not ask again.
  Ads().SetPlacementReady("Interstitial_end", false);
  EXPECT_EQ(interstitial.AdState(), AdState::Loaded);
  interstitial.SetAdState(AdState::Hide);
  Ads().SetPlacementReady("Interstitial_end", true);
  EXPECT_EQ(interstitial.AdState(), AdState::Hide);
}

TEST_F(MediationSdkTest, TheBannerIsReadyAsSoonAsItLoadsAndShowsAtTheBottom) {
  BootAt(Network(0.5));
  AdElement& banner = Ad("Banner");
  EXPECT_EQ(banner.AdState(), AdState::Loaded) << "before the network has filled it";
  banner.Show();
  EXPECT_EQ(Ads().BannerPlacement(), "Banner");
  EXPECT_FALSE(Ads().BannerShown());
  RunUntil(0.6);
  EXPECT_TRUE(Ads().BannerShown());
  EXPECT_TRUE(Found("SampleBanner"));

  // Hiding tells the network, which reports the removal a frame later: then it loads again.
  banner.Hide();
  EXPECT_EQ(banner.StoredAdState(), AdState::Hide);
  EXPECT_FALSE(Ads().BannerShown());
  RunFrames(1);
  EXPECT_EQ(banner.StoredAdState(), AdState::Destory);
  RunUntil(engine().Time().FrameTime() + 0.25);
  EXPECT_EQ(banner.StoredAdState(), AdState::Loading);
}

TEST_F(MediationSdkTest, HidingAShownInterstitialTellsTheSdkNothingAndItsCloseStillCounts) {
  BootAt(Network(0.5));
  RunUntil(0.6);
  AdElement& rewarded = Ad("Rewarded");
  rewarded.Show();
  RunFrames(1);
  rewarded.Hide();
  EXPECT_EQ(rewarded.StoredAdState(), AdState::Hide);
  EXPECT_TRUE(Ads().AdOnScreen());
  Ads().CloseAd();
  EXPECT_EQ(rewarded.StoredAdState(), AdState::Destory);
}

TEST_F(MediationSdkTest, NotificationsForUnknownPlacementsAreIgnoredAndRewardsKeepTheState) {
  BootAt(Network(0.5));
  Adapter().AdDidCloseCallback("NoSuchPlacement", "");
  Adapter().RewardDidGivenCallback("NoSuchPlacement", "");
  std::vector<std::string> journal;
  Listener first{&journal, "first"};
  const Subscription listening = AdIntergration::AddReceiveRewardListener(&first, &Listener::OnReward);
  Ad("Rewarded").SetAdState(AdState::Destory);
  Adapter().RewardDidGivenCallback("Rewarded", "");
  EXPECT_EQ(journal, std::vector<std::string>{"first"});
  EXPECT_EQ(Ad("Rewarded").StoredAdState(), AdState::Destory);
}

TEST_F(MediationSdkTest, TheNativeSplashElementNeverLoadsAndNeverShows) {
  BootAt(Network(0.5));
  RunUntil(1.0);
  AdElement& splash = Ad("Interstitial_splash");
  EXPECT_EQ(splash.AdType(), AdType::NativeSplash);
  EXPECT_EQ(splash.AdState(), AdState::Loading);
  splash.Show();
  EXPECT_EQ(splash.StoredAdState(), AdState::Loading);
  EXPECT_FALSE(Ads().CurrentAd().has_value());
}

// A rewarded video watched to its end, or closed early, in both orders a network may report.
TEST_F(MediationSdkTest, TheRewardReachesEveryListenerInOrderOnlyWhenTheVideoWasWatched) {
  struct Case {
    RewardOrder order;
    bool watched;
    std::vector<std::string> journal;
  };
  for (const Case& c :
       {Case{RewardOrder::BeforeClose, true, {"first", "second", "closed"}},
        Case{RewardOrder::AfterClose, true, {"closed", "first", "second"}},
        Case{RewardOrder::BeforeClose, false, {"closed"}}, Case{RewardOrder::AfterClose, false, {"closed"}}}) {
    AdNetworkSettings settings = Network(0.5);
    settings.rewardOrder = c.order;
    BootAt(settings);
    RunUntil(0.6);
    std::vector<std::string> journal;
    Listener first{&journal, "first"};
    Listener second{&journal, "second"};
    const Subscription firstListens = AdIntergration::AddReceiveRewardListener(&first, &Listener::OnReward);
    const Subscription secondListens = AdIntergration::AddReceiveRewardListener(&second, &Listener::OnReward);
    Ad("Rewarded").EventAdClosed.Subscribe(&first, &Listener::OnClosed);

    ASSERT_TRUE(AdIntergration::AdLoded());
    const Object asker;
    EXPECT_TRUE(AdIntergration::ShowRewardAd(asker));
    RunFrames(1);
    EXPECT_TRUE(engine().AppPaused());
    EXPECT_TRUE(Found(AdNetwork::CloseButtonName));
    RunUntil(engine().Time().FrameTime() + (c.watched ? 5.0 : 4.5));
    // The player's close control.
    engine().Find(AdNetwork::CloseButtonName)->GetComponent<Button>()->Click();
    EXPECT_FALSE(engine().AppPaused());
    EXPECT_EQ(journal, c.journal) << "watched " << c.watched;

    // A closed video is not ready again until it has reloaded.
    AdIntergration::RemoveReceiveRewardListener(&second, &Listener::OnReward);
    EXPECT_FALSE(AdIntergration::AdLoded());
  }
}

}  // namespace
}  // namespace pellora

namespace pellora {
namespace {

bool BreakViewShown() {
  const GameObject* view = SdkNetAd::ins->breakView.Get();
  return view != nullptr && view->ActiveInHierarchy();
}

// A show the network turns down, with another ad up or with nothing to show after all: the
// element loads again as after a failed load, and the break view goes.
TEST_F(MediationSdkTest, AShowTheNetworkRefusesLoadsAgainAndNeverStaysShown) {
  struct Case {
    const char* name;
    bool videoUp;
  };
  for (const Case& c : {Case{"a video is up", true}, Case{"emptied after it was loaded", false}}) {
    BootAt(Network(0.5));
    RunUntil(0.6);
    AdElement& interstitial = Ad("Interstitial_end");
    ASSERT_EQ(interstitial.AdState(), AdState::Loaded) << c.name;
    if (c.videoUp) {
      ASSERT_EQ(Ad("Rewarded").AdState(), AdState::Loaded);
      Ad("Rewarded").Show();
    } else {
      Ads().SetPlacementReady("Interstitial_end", false);
    }
    interstitial.Show();
    EXPECT_EQ(interstitial.StoredAdState(), AdState::LoadFail) << c.name;
    EXPECT_FALSE(BreakViewShown()) << c.name;
    const double refused = engine().Time().FrameTime();
    EXPECT_NEAR(TimeWhen([&] { return interstitial.StoredAdState() == AdState::Loading; }) - refused, 5.0, 0.05)
        << c.name;
    Ads().CloseAd();
    Ads().SetPlacementReady("Interstitial_end", true);
    interstitial.Show();
    RunFrames(1);
    EXPECT_EQ(interstitial.StoredAdState(), AdState::Show) << c.name << ": it shows once ready again";
    ASSERT_TRUE(Ads().CurrentAd().has_value()) << c.name;
    EXPECT_EQ(Ads().CurrentAd()->kind, AdType::Interstitial) << c.name;
  }
}

// The level's interstitial asked for while a video is on the screen: it waits for the video's
// close, whichever way the network reports the reward, and the break view stays off the video.
TEST_F(MediationSdkTest, AnInterstitialAskedForDuringAVideoWaitsForItsClose) {
  for (const RewardOrder order : {RewardOrder::BeforeClose, RewardOrder::AfterClose}) {
    AdNetworkSettings settings = Network(0.5);
    settings.rewardOrder = order;
    BootAt(settings);
    RunUntil(0.6);
    const Object asker;
    AdIntergration::ShowRewardAd(asker);
    RunFrames(1);
    AdIntergration::ShowInterstitialAd();
    RunFrames(30);
    EXPECT_EQ(Ads().CurrentAd()->kind, AdType::Rewarded);
    EXPECT_FALSE(BreakViewShown()) << "never over the video";
    EXPECT_EQ(Ad("Interstitial_end").AdState(), AdState::Loaded) << "held, not refused";

    Ads().CloseAd();
    EXPECT_TRUE(BreakViewShown()) << "the interstitial starts";
    RunFrames(1);
    ASSERT_TRUE(Ads().CurrentAd().has_value());
    EXPECT_EQ(Ads().CurrentAd()->kind, AdType::Interstitial);
    Ads().CloseAd();
    RunFrames(60);
    EXPECT_FALSE(Ads().CurrentAd().has_value()) << "shown once";
    EXPECT_EQ(Ad("Interstitial_end").StoredAdState(), AdState::Loading);
  }
}

}  // namespace
}  // namespace pellora
