#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_intergration.h"
#include "ads/sdk_net.h"
#include "ads/sdk_net_const.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "tests/ads/ads_fixture.h"

namespace pellora {
namespace {

using SdkNetAdTest = testing::AdsFixture;

TEST_F(SdkNetAdTest, ASecondSdkNetRemovesItselfAndTheFirstStaysInUse) {
  Boot(Network(0.5));
  RunFrames(2);
  // These addresses are only compared after the reload, so an object that had been replaced would
  // fail the checks without being dereferenced.
  SdkNet* first = SdkNet::Instance();
  SdkNetAd* service = SdkNetAd::ins.Get();
  AdElement* rewarded = SdkNetAd::GetAd("Rewarded");
  ASSERT_NE(first, nullptr);

  // Loading the first scene again brings in a second SdkNet beside the one that survived from
  // boot.
  engine().Scenes().LoadSceneNow(SceneIndex::First);
  RunFrames(2);
  EXPECT_EQ(SdkNet::Instance(), first);
  EXPECT_EQ(SdkNetAd::ins.Get(), service);
  EXPECT_EQ(SdkNetAd::GetAd("Rewarded"), rewarded);
  int copies = 0;
  // The survivor need not live in the scene just loaded, so the roots of every scene are counted.
  for (Scene* scene : engine().Scenes().AllScenes()) {
    for (const auto& root : scene->Roots()) copies += root->Name() == "SdkNet" ? 1 : 0;
  }
  EXPECT_EQ(copies, 1);
  const auto& log = engine().GetLog().Lines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Init AdSdk MediationSdk"), 1);
}

TEST_F(SdkNetAdTest, ElementsAreMadeOncePerNameWithTheKindTheNameSays) {
  Boot(Network(0.5), SplashKind::Interstitial, SceneIndex::AdTest);
  EXPECT_EQ(SdkNetAd::GetAd("Rewarded"), SdkNetAd::GetAd("Rewarded"));
  struct Case {
    const char* id;
    AdType type;
  };
  // Names match by exact case: "rewarded" gets an element too, but of kind None.
  for (const Case& c : {Case{"Banner", AdType::Banner}, Case{"Interstitial_end", AdType::Interstitial},
                        Case{"Rewarded", AdType::Rewarded}, Case{"Interstitial_splash", AdType::NativeSplash},
                        Case{"rewarded", AdType::None}}) {
    EXPECT_EQ(SdkNetAd::GetAd(c.id)->AdType(), c.type) << c.id;
    EXPECT_EQ(SdkNetConst::GetAdType(c.id), c.type) << c.id;
  }
  // The native splash has a kind of its own yet is left out of this list.
  EXPECT_EQ(SdkNetConst::GetAdIds(), (std::vector<std::string>{"Banner", "Interstitial_end", "Rewarded"}));
}

TEST_F(SdkNetAdTest, InitFinishedCallbacksRunInOrderOnceAndAtOnceAfterwards) {
  AdNetworkSettings settings = Network(0.5);
  settings.initDelay = 1.0;
  Boot(settings, SplashKind::Interstitial, SceneIndex::AdTest);
  std::vector<std::string> order;
  SdkNetAd& service = *SdkNetAd::ins;
  service.InitFinishedCallback([&] {
    order.push_back("first");
    // The service already counts as started while its callbacks run, so the nested one runs inside
    // this call and lands before "second".
    service.InitFinishedCallback([&] { order.push_back("nested"); });
  });
  service.InitFinishedCallback([&] { order.push_back("second"); });
  RunUntil(0.9);
  EXPECT_TRUE(order.empty());
  RunUntil(1.05);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "nested", "second"}));
  EXPECT_TRUE(service.Sdk()->InitFinished());
  service.InitFinishedCallback([&] { order.push_back("late"); });
  EXPECT_EQ(order.back(), "late");
}

TEST_F(SdkNetAdTest, LoadAllBeforeTheSdkIsReadyLeavesTheVideoAndInterstitialLoading) {
  AdNetworkSettings settings = Network(0.5);
  settings.initDelay = 2.0;
  Boot(settings, SplashKind::Interstitial, SceneIndex::AdTest);
  RunFrames(1);
  EXPECT_EQ(Ad("Interstitial_end").AdState(), AdState::Loading);
  EXPECT_EQ(Ad("Rewarded").AdState(), AdState::Loading);
  EXPECT_EQ(Ad("Banner").AdState(), AdState::Loaded);
  // Start takes 2.0 s and the fill another 0.5 s, so 2.5 s is the earliest; the extra 0.05 s is
  // three frames of slack.
  RunUntil(2.55);
  EXPECT_EQ(Ad("Interstitial_end").AdState(), AdState::Loaded);
  EXPECT_EQ(Ad("Rewarded").AdState(), AdState::Loaded);
}

TEST_F(SdkNetAdTest, TheTestScreensButtonsDriveTheElements) {
  Boot(Network(0.5), SplashKind::Interstitial, SceneIndex::AdTest);
  RunUntil(0.6);
  const auto click = [&](const char* name) { engine().Find(name)->GetComponent<Button>()->Click(); };
  click("buttonNativeSplash");
  EXPECT_FALSE(Ads().CurrentAd().has_value());
  click("buttonShowBanner");
  EXPECT_TRUE(Ads().BannerShown());
  click("buttonHideBanner");
  EXPECT_EQ(Ad("Banner").StoredAdState(), AdState::Hide);
  // No frame has run since the hide, so the element is still in Hide and this click cannot bring
  // the banner back.
  click("buttonShowBanner");
  EXPECT_FALSE(Ads().BannerShown()) << "not until it has loaded again";
  click("buttonRewarded");
  ASSERT_TRUE(Ads().CurrentAd().has_value());
  EXPECT_EQ(Ads().CurrentAd()->kind, AdType::Rewarded);
}

TEST_F(SdkNetAdTest, TheMediationScreensRewardButtonShowsAnInterstitial) {
  Boot(Network(0.5), SplashKind::Interstitial, SceneIndex::MediationTest);
  RunFrames(1);
  engine().Find("buttonInit")->GetComponent<Button>()->Click();
  // The click came after one frame, at about 0.02 s; with no start delay and a 0.5 s fill, the ad
  // is ready shortly before 0.6 s.
  RunUntil(0.6);
  EXPECT_TRUE(Logged("===> InitFinished: True,initialised"));
  engine().Find("buttonReward")->GetComponent<Button>()->Click();
  ASSERT_TRUE(Ads().CurrentAd().has_value());
  EXPECT_EQ(Ads().CurrentAd()->kind, AdType::Interstitial);
  EXPECT_EQ(Ads().CurrentAd()->placement, "reward_tip");
}

TEST_F(SdkNetAdTest, TheGdprButtonAsksForThePrivacyStatusOfAnEuropeanUser) {
  AdNetworkSettings settings = Network(0.5);
  settings.europeanUser = true;
  settings.privacyStatus = PrivacyInfoStatus::Defined;
  Boot(settings, SplashKind::Interstitial, SceneIndex::MediationTest);
  RunFrames(1);
  engine().Find("buttonGDPR")->GetComponent<Button>()->Click();
  EXPECT_TRUE(Logged(">>GDPR"));
  EXPECT_TRUE(Logged("===> accessPrivacyInforCallback Event result: Defined,stand-in privacy status"));
  // buttonInit is not clicked in this test, so the network's start must not depend on it.
  RunFrames(1);
  EXPECT_TRUE(Ads().Initialized());
}

TEST_F(SdkNetAdTest, WithoutAnAdServiceTheFacadeDoesNothing) {
  // The game scene holds only the marker, so no SdkNetAd exists, while the settings still install
  // the AdNetwork that the last check reads.
  Boot(Network(0.5), SplashKind::Interstitial, SceneIndex::Game);
  EXPECT_EQ(SdkNetAd::GetAd("Rewarded"), nullptr);
  EXPECT_FALSE(AdIntergration::AdLoded());
  AdIntergration::ShowInterstitialAd();
  AdIntergration::ShowBannerAd();
  const Object asker;
  EXPECT_FALSE(AdIntergration::ShowRewardAd(asker)) << "no video to show";
  EXPECT_FALSE(AdIntergration::TakeReward(asker));
  EXPECT_FALSE(Ads().CurrentAd().has_value());
}

}  // namespace
}  // namespace pellora
