/*
 * Gives ad events fixed names, usable without creating the component.
 */
#pragma once

#include "platform/scene/component.h"

namespace pellora {

// The analytics event names of the ad placements.
class AnEventNameAd : public Component {
 public:
  // Each placement has a request and an impression name; the rewarded video adds one for the
  // reward, the native splash one for a click. The prefixes differ in case, AdBanner but ADReward.
  static constexpr const char* AdBannerReq = "ad_banner_req";
  static constexpr const char* AdBannerImpression = "ad_banner_impression";
  static constexpr const char* AdInterstitialReq = "ad_interstitial_req";
  static constexpr const char* AdInterstitialImpression = "ad_interstitial_impression";
  static constexpr const char* ADRewardReq = "ad_reward_req";
  static constexpr const char* ADRewardImpression = "ad_reward_impression";
  static constexpr const char* ADRewardReward = "ad_reward_reward";
  static constexpr const char* ADNativeSplashReq = "ad_native_splash_req";
  static constexpr const char* ADNativeSplashImpression = "ad_native_splash_impression";
  static constexpr const char* ADNativeSplashClick = "ad_native_splash_click";
};

}  // namespace pellora
