#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_state.h"

namespace pellora {

// The placement names and app constants, and the lookups on them. Names compare exactly.
struct SdkNetConst {
  static constexpr std::string_view NativeSplashColor = "#F89520";
  static constexpr std::string_view AppName = "Pellora";
  static constexpr std::string_view AppBundleId = "org.pellora.game";
  static constexpr std::array<std::string_view, 1> BannerAdUnits{"Banner"};
  static constexpr std::array<std::string_view, 1> InterstitialAdUnits{"Interstitial_end"};
  static constexpr std::array<std::string_view, 1> RewardedVideoAdUnits{"Rewarded"};
  static constexpr std::array<std::string_view, 1> NativeSplashAdUnits{"Interstitial_splash"};

  // The app's identifier with the analytics service: a setting of the analytics SDK, never
  // kept in the code.
  static std::string AnalyticsAppId();

  static bool IsHasItem(std::span<const std::string_view> array, std::string_view item);
  static AdType GetAdType(std::string_view adUnit);
  static std::vector<std::string> GetAdIds();
};

}  // namespace pellora
