/*
 * Ties the names a template uses for the two ad test screens and their buttons to the C++ classes
 * and members, so that a screen built from a template gets its button references set.
 */
#include "scenes/ad_screen_component_types.h"

#include "platform/resources/component_registry.h"
#include "platform/ui/button.h"
#include "scenes/ad_service_screen.h"
#include "scenes/mediation_sdk_screen.h"

namespace pellora {

void RegisterAdScreenComponents(ComponentRegistry& registry) {
  // The quoted names are what templates spell: a member may be renamed freely, but a changed
  // string needs the same change there.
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
