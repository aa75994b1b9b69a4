/*
 * Links the ad network's callbacks to the ad elements. PerformInit registers the handlers and then
 * starts the network; each later close, reward or show failure carries a placement id, which GetAd
 * looks up in the shared `ads` list so that the matching element raises its own event.
 * PerformCreateAd fills that list, so an element hears reports only once it has been made there,
 * and a report for an unknown id is dropped.
 */
#include "ads/mediation_sdk.h"

#include <algorithm>

#include "ads/mediation_elements.h"
#include "platform/sdk/ad_network.h"

namespace pellora {

void MediationSdk::PerformInit() {
  // The SDK keeps its handlers beyond this adapter's life; a gone adapter hears nothing.
  const Ref<MediationSdk> self(this);
  network_.SetInitFinishedHandler([self](bool success, const std::string& message) {
    if (self) self->SdkInitFinishedCallback(success, message);
  });
  network_.SetRewardGivenHandler([self](const std::string& placeId, const std::string& msg) {
    if (self) self->RewardDidGivenCallback(placeId, msg);
  });
  // One handler serves all three kinds of close: the placement id alone decides which element
  // reports it.
  const auto closed = [self](const std::string& placeId, const std::string& msg) {
    if (self) self->AdDidCloseCallback(placeId, msg);
  };
  network_.SetBannerRemovedHandler(closed);
  network_.SetInterstitialClosedHandler(closed);
  network_.SetRewardedVideoClosedHandler(closed);
  network_.SetShowFailedHandler([self](const std::string& placeId, const std::string& msg) {
    if (self) self->AdDidFailToShowCallback(placeId, msg);
  });
  // Comes last, so the handlers are in place before the network can report its start.
  network_.Initialize(0);
}

void MediationSdk::SdkInitFinishedCallback(bool /*success*/, const std::string& /*message*/) { EmitInitFinished(); }

void MediationSdk::AdDidCloseCallback(const std::string& placeId, const std::string& /*msg*/) {
  if (AdElement* ad = GetAd(placeId)) ad->EmitAdClosed();
}

void MediationSdk::RewardDidGivenCallback(const std::string& placeId, const std::string& /*msg*/) {
  if (AdElement* ad = GetAd(placeId)) ad->EmitUserEarnedReward();
}

void MediationSdk::AdDidFailToShowCallback(const std::string& placeId, const std::string& /*msg*/) {
  if (AdElement* ad = GetAd(placeId)) ad->EmitAdFailedToShow();
}

AdElement* MediationSdk::GetAd(std::string_view adId) const {
  const auto found = std::find_if(ads.begin(), ads.end(), [&](const auto& ad) { return ad->id == adId; });
  return found == ads.end() ? nullptr : found->get();
}

std::shared_ptr<AdElement> MediationSdk::PerformCreateAd(pellora::AdType adType, std::string adId) {
  std::shared_ptr<AdElement> ad;
  switch (adType) {
    case pellora::AdType::Rewarded:
      ad = std::make_shared<MediationReward>(network_);
      break;
    case pellora::AdType::Interstitial:
      ad = std::make_shared<MediationInterstitial>(network_);
      break;
    case pellora::AdType::Banner:
      ad = std::make_shared<MediationBanner>(network_);
      break;
    case pellora::AdType::NativeSplash:
    case pellora::AdType::None:
      // These types get the plain base element, which holds no link to the network.
      ad = std::make_shared<AdElement>();
      break;
  }
  ad->SetAdType(adType);
  ad->id = std::move(adId);
  // The list shares ownership and nothing here removes an entry, so a pointer from GetAd stays
  // valid while the adapter lives.
  ads.push_back(ad);
  return ad;
}

}  // namespace pellora
