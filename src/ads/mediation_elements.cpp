/*
 * Keeps element states in step with the ad network by polling: reading AdState() moves a stored
 * Loading to Loaded once the network is ready. This happens silently, without EventAdLoaded. The
 * show hooks pass the element's id on as the placement.
 */
#include "ads/mediation_elements.h"

#include "platform/sdk/ad_network.h"

namespace pellora {

pellora::AdState MediationBanner::AdState() {
  if (AdElement::AdState() == pellora::AdState::Loading) SetAdState(pellora::AdState::Loaded);
  return AdElement::AdState();
}

void MediationBanner::PerformShow() { network_.ShowBannerAtBottom(id); }

void MediationBanner::PerformHide() { network_.HideBottomBanner(); }

pellora::AdState MediationInterstitial::AdState() {
  // Only Loading is promoted, so a shown or closed ad keeps its state even if the network has
  // another ready.
  if (AdElement::AdState() == pellora::AdState::Loading && network_.IsInterstitialReady(id)) {
    SetAdState(pellora::AdState::Loaded);
  }
  return AdElement::AdState();
}

void MediationInterstitial::PerformShow() { network_.ShowInterstitial(id); }

pellora::AdState MediationReward::AdState() {
  // Readiness is asked without an id, so all rewarded elements get the same answer.
  if (AdElement::AdState() == pellora::AdState::Loading && network_.IsRewardedVideoReady()) {
    SetAdState(pellora::AdState::Loaded);
  }
  return AdElement::AdState();
}

void MediationReward::PerformShow() { network_.ShowRewardedVideo(id); }

}  // namespace pellora
