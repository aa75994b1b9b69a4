/*
 * Turns each call into one on the first ad unit of its kind, looked up anew every time. A lookup
 * that finds nothing makes the call a no-op. Rewarded videos and interstitials are shown through
 * the ad service, while the banner and the hides go straight to the element.
 */
#include "ads/ad_intergration.h"

namespace pellora {
namespace {

AdElement* Rewarded() { return SdkNetAd::GetAd(SdkNetConst::RewardedVideoAdUnits[0]); }
AdElement* Interstitial() { return SdkNetAd::GetAd(SdkNetConst::InterstitialAdUnits[0]); }
AdElement* Banner() { return SdkNetAd::GetAd(SdkNetConst::BannerAdUnits[0]); }

}  // namespace

bool AdIntergration::AdLoded() {
  AdElement* ad = Rewarded();
  return ad != nullptr && ad->AdState() == AdState::Loaded;
}

bool AdIntergration::ShowRewardAd(const Object& asker) {
  if (!AdLoded()) return false;
  // AdLoded has just found the element through the service, so neither is checked for null again.
  SdkNetAd::ins->ShowRewardedFor(*Rewarded(), asker);
  return true;
}

bool AdIntergration::TakeReward(const Object& receiver) {
  SdkNetAd* service = SdkNetAd::ins.Get();
  return service != nullptr && service->TakeReward(receiver);
}

void AdIntergration::EndRewardListener(Subscription& listener, const Object& receiver) {
  const SdkNetAd* service = SdkNetAd::ins.Get();
  // Without a service nothing is left to pay the reward, so the listener ends then too.
  if (service == nullptr || !service->AwaitsReward(receiver)) listener.Reset();
}

void AdIntergration::HideRewardAd() {
  if (AdElement* ad = Rewarded()) ad->Hide();
}

void AdIntergration::ShowInterstitialAd() {
  if (AdElement* ad = Interstitial()) SdkNetAd::ins->ShowWhenScreenFree(*ad);
}

void AdIntergration::HideInterstitialAd() {
  if (AdElement* ad = Interstitial()) ad->Hide();
}

void AdIntergration::ShowBannerAd() {
  if (AdElement* ad = Banner()) ad->Show();
}

}  // namespace pellora
