/*
 * Subscribes one handler to each button at start and then has the ad service load its ads. Each
 * click looks its ad element up again by unit name and shows or hides it. The screen itself keeps
 * no element, so nothing here has to be released.
 */
#include "scenes/ad_service_screen.h"

#include <array>
#include <string_view>

#include "ads/sdk_net_ad.h"
#include "ads/sdk_net_const.h"
#include "platform/ui/button.h"

namespace pellora {
namespace {

// A button the scene left unset is skipped, and the others still work.
void Connect(const Ref<Button>& button, SdkNetAdTest* screen, void (SdkNetAdTest::*handler)()) {
  if (Button* b = button.Get()) b->onClick.Subscribe(screen, handler);
}

// The array must hold at least one unit. The result may be null, so callers test it.
template <std::size_t N>
AdElement* First(const std::array<std::string_view, N>& units) {
  return SdkNetAd::GetAd(units[0]);
}

}  // namespace

void SdkNetAdTest::OnStart() {
  Connect(buttonShowBanner, this, &SdkNetAdTest::ButtonShowBanner_OnClick);
  Connect(buttonHideBanner, this, &SdkNetAdTest::ButtonHideBanner_OnClick);
  Connect(buttonInterstitial, this, &SdkNetAdTest::ButtonInterstitial_OnClick);
  Connect(buttonRewarded, this, &SdkNetAdTest::ButtonRewarded_OnClick);
  Connect(buttonNativeSplash, this, &SdkNetAdTest::ButtonNativeSplash_OnClick);
  if (AdElement* splash = First(SdkNetConst::NativeSplashAdUnits)) splash->Load();
  SdkNetAd::LoadAll();
}

void SdkNetAdTest::ButtonShowBanner_OnClick() {
  if (AdElement* ad = First(SdkNetConst::BannerAdUnits)) ad->Show();
}

void SdkNetAdTest::ButtonHideBanner_OnClick() {
  if (AdElement* ad = First(SdkNetConst::BannerAdUnits)) ad->Hide();
}

void SdkNetAdTest::ButtonInterstitial_OnClick() {
  if (AdElement* ad = First(SdkNetConst::InterstitialAdUnits)) ad->Show();
}

void SdkNetAdTest::ButtonRewarded_OnClick() {
  if (AdElement* ad = First(SdkNetConst::RewardedVideoAdUnits)) ad->Show();
}

void SdkNetAdTest::ButtonNativeSplash_OnClick() {
  if (AdElement* ad = First(SdkNetConst::NativeSplashAdUnits)) ad->Show();
}

}  // namespace pellora
