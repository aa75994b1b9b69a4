/*
 * Ties ad and analytics component classes to the names scene data uses for them, and some of their
 * members to field names. Each Register call starts a chain, and the Field calls that follow it
 * belong to that type. The strings are the contract with the scene data: a C++ class or member can
 * be renamed freely, but a changed string no longer matches scenes written with the old one.
 */
#include "ads/ad_component_types.h"

#include "ads/interstitial_splash.h"
#include "ads/mediation_test.h"
#include "ads/native_splash.h"
#include "ads/sdk_net.h"
#include "ads/sdk_net_ad.h"
#include "ads/sdk_net_ad_test.h"
#include "analytics/event_log_test.h"
#include "analytics/sdk_net_an.h"
#include "platform/resources/component_registry.h"
#include "platform/ui/button.h"

namespace pellora {

void RegisterAdComponents(ComponentRegistry& registry) {
  registry.Register<SdkNet>("SdkNet").Field("ad", &SdkNet::ad).Field("an", &SdkNet::an);
  // The state dump reads this object for breakViewShown and reports false when it is unset.
  registry.Register<SdkNetAd>("SdkNetAd").Field("breakView", &SdkNetAd::breakView);
  // No Field call follows, so this registration exposes the type by name alone.
  registry.Register<SdkNetAn>("SdkNetAn");
  registry.Register<EventLogTest>("EventLogTest");
  registry.Register<InterstitialSplash>("InterstitialSplash");
  registry.Register<NativeSplash>("NativeSplash").Field("whiteBlock", &NativeSplash::whiteBlock);
  registry.Register<SdkNetAdTest>("SdkNetAdTest")
      .Field("buttonShowBanner", &SdkNetAdTest::buttonShowBanner)
      .Field("buttonHideBanner", &SdkNetAdTest::buttonHideBanner)
      .Field("buttonInterstitial", &SdkNetAdTest::buttonInterstitial)
      .Field("buttonRewarded", &SdkNetAdTest::buttonRewarded)
      .Field("buttonNativeSplash", &SdkNetAdTest::buttonNativeSplash);
  registry.Register<MediationTest>("MediationTest")
      .Field("buttonGDPR", &MediationTest::buttonGDPR)
      .Field("buttonInit", &MediationTest::buttonInit)
      .Field("buttonBanner", &MediationTest::buttonBanner)
      .Field("buttonInterstitial", &MediationTest::buttonInterstitial)
      .Field("buttonReward", &MediationTest::buttonReward);
}

}  // namespace pellora
