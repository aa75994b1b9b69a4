/*
 * Sorts placement names into ad types and lists those to load together, by searching the constant
 * arrays.
 */
#include "ads/sdk_net_const.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/sdk/analytics_sdk.h"

namespace pellora {

std::string SdkNetConst::AnalyticsAppId() {
  const AnalyticsSdk* sdk = Engine::Current().FindService<AnalyticsSdk>();
  return sdk != nullptr ? sdk->AppId() : std::string();
}

bool SdkNetConst::IsHasItem(std::span<const std::string_view> array, std::string_view item) {
  return std::find(array.begin(), array.end(), item) != array.end();
}

// "Interstitial_splash" is in none of the first three lists and gives NativeSplash; "banner", in
// lower case, gives None.
AdType SdkNetConst::GetAdType(std::string_view adUnit) {
  if (IsHasItem(BannerAdUnits, adUnit)) return AdType::Banner;
  if (IsHasItem(InterstitialAdUnits, adUnit)) return AdType::Interstitial;
  if (IsHasItem(RewardedVideoAdUnits, adUnit)) return AdType::Rewarded;
  if (IsHasItem(NativeSplashAdUnits, adUnit)) return AdType::NativeSplash;
  return AdType::None;
}

std::vector<std::string> SdkNetConst::GetAdIds() {
  std::vector<std::string> ids;
  // The pointers fit in one list only while the three arrays have the same size.
  for (const auto* units : {&BannerAdUnits, &InterstitialAdUnits, &RewardedVideoAdUnits}) {
    for (std::string_view unit : *units) ids.emplace_back(unit);
  }
  return ids;
}

}  // namespace pellora
