/*
 * Ties the names that scenes use for ad and analytics components to their classes, and each field
 * name to the member it fills.
 */
#include "ads/ad_component_types.h"

#include "ads/interstitial_splash.h"
#include "ads/native_splash.h"
#include "ads/sdk_net.h"
#include "ads/sdk_net_ad.h"
#include "analytics/activation_reporter.h"
#include "analytics/sdk_net_an.h"
#include "platform/resources/component_registry.h"

namespace pellora {

void RegisterAdComponents(ComponentRegistry& registry) {
  // The strings are what scenes refer to: a member may be renamed freely, but a changed string no
  // longer matches the scenes that use it.
  registry.Register<SdkNet>("SdkNet").Field("ad", &SdkNet::ad).Field("an", &SdkNet::an);
  registry.Register<SdkNetAd>("SdkNetAd").Field("breakView", &SdkNetAd::breakView);
  registry.Register<SdkNetAn>("SdkNetAn");
  registry.Register<EventLogTest>("EventLogTest");
  registry.Register<InterstitialSplash>("InterstitialSplash").Field("gameScene", &InterstitialSplash::gameScene);
  registry.Register<NativeSplash>("NativeSplash")
      .Field("whiteBlock", &NativeSplash::whiteBlock)
      .Field("gameScene", &NativeSplash::gameScene);
}

}  // namespace pellora
