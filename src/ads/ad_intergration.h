#pragma once

#include "ads/ad_element.h"
#include "ads/sdk_net_ad.h"
#include "ads/sdk_net_const.h"
#include "platform/core/subscription.h"

namespace pellora {

// The facade through which the panels and the level flow show and hide ads and listen for
// rewards. Without an ad service every call does nothing, except that a rewarded video is
// then never ready.
class AdIntergration {
 public:
  static bool AdLoded();
  // Shows the rewarded video for `asker`, whose reward listener alone is paid, once; false
  // when no video is ready (the panels then open AdNotLodedPanel: AskForRewardVideo).
  static bool ShowRewardAd(const Object& asker);
  // For a reward listener: true once, when the reward is for a video that `receiver` asked for.
  static bool TakeReward(const Object& receiver);
  // A panel hiding ends its reward listener, unless a video it asked for may still pay it: a
  // video watched to the end pays the panel that asked even when it closed in the meantime.
  static void EndRewardListener(Subscription& listener, const Object& receiver);
  static void HideRewardAd();
  static void ShowInterstitialAd();
  static void HideInterstitialAd();
  static void ShowBannerAd();

  // The listener hears rewards until the subscription ends, or until it is removed by hand.
  template <typename Receiver>
  static Subscription AddReceiveRewardListener(Receiver* receiver, void (Receiver::*method)(AdElement&)) {
    if (AdElement* ad = SdkNetAd::GetAd(SdkNetConst::RewardedVideoAdUnits[0])) {
      return ad->EventUserEarnedReward.Listen(receiver, method);
    }
    return {};
  }
  template <typename Receiver>
  static void RemoveReceiveRewardListener(Receiver* receiver, void (Receiver::*method)(AdElement&)) {
    if (AdElement* ad = SdkNetAd::GetAd(SdkNetConst::RewardedVideoAdUnits[0])) {
      ad->EventUserEarnedReward.Unsubscribe(receiver, method);
    }
  }
};

}  // namespace pellora
