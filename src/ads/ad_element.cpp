/*
 * Moves one ad placement through its states. Calls from the game store the new state and then run
 * the adapter's Perform hook; the SDK's answers come back through the Emit methods, which raise
 * the events. A failure or a close also schedules another Load on the ad service, so the placement
 * refills itself.
 */
#include "ads/ad_element.h"

#include "ads/sdk_net_ad.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_policy.h"

namespace pellora {

void AdElement::Load() {
  if (adState == pellora::AdState::Loading || adState == pellora::AdState::Loaded) return;
  // Stored before the hook runs, so an adapter that answers at once with EmitAdLoaded is not
  // overwritten with Loading.
  adState = pellora::AdState::Loading;
  PerformLoad();
}

void AdElement::Show() {
  // Asks the virtual AdState, not the field: an adapter may know the ad is ready while the stored
  // state still says Loading.
  if (AdState() != pellora::AdState::Loaded) return;
  adState = pellora::AdState::Show;
  if (SdkNetAd* service = SdkNetAd::ins.Get()) service->ShowBreak(this);
  PerformShow();
}

void AdElement::Hide() {
  if (adState != pellora::AdState::Show) return;
  adState = pellora::AdState::Hide;
  PerformHide();
}

void AdElement::Destory() {
  if (adState == pellora::AdState::Destory) return;
  adState = pellora::AdState::Destory;
  PerformDestory();
}

void AdElement::EmitAdLoaded() {
  adState = pellora::AdState::Loaded;
  EventAdLoaded.Raise(*this);
}

void AdElement::EmitAdFailedToLoad() {
  adState = pellora::AdState::LoadFail;
  EventAdFailedToLoad.Raise(*this);
  StartDelayedLoad(AdPolicy::ReloadAfterFailSeconds);
}

void AdElement::EmitAdImpression() { EventAdImpression.Raise(*this); }

void AdElement::EmitAdClosed() {
  if (Engine::HasCurrent()) Engine::Current().GetLog().Write(">>>AdElement.EmitAdClused");
  // No longer Loaded or Show, so the delayed Load passes its guard.
  adState = pellora::AdState::Destory;
  if (SdkNetAd* service = SdkNetAd::ins.Get()) service->HideBreak(this);
  EventAdClosed.Raise(*this);
  StartDelayedLoad(AdPolicy::ReloadAfterCloseSeconds);
  // Comes after the listeners have heard of this close, and looks the service up afresh because
  // they ran in between.
  if (SdkNetAd* service = SdkNetAd::ins.Get()) service->ShowHeldAd();
}

void AdElement::EmitAdFailedToShow() {
  // No event is raised on this path, so a listener waiting for EventAdClosed hears nothing.
  adState = pellora::AdState::LoadFail;
  // Only an interstitial's show put the break view up.
  SdkNetAd* service = SdkNetAd::ins.Get();
  if (service != nullptr && dynamic_cast<AdInterstitial*>(this) != nullptr) service->HideBreak(this);
  StartDelayedLoad(AdPolicy::ReloadAfterFailSeconds);
}

void AdElement::EmitUserEarnedReward() { EventUserEarnedReward.Raise(*this); }

void AdElement::StartDelayedLoad(float time) {
  if (SdkNetAd* service = SdkNetAd::ins.Get()) service->StartRoutine(DelayLoadAd(time));
}

Routine AdElement::DelayLoadAd(float time) {
  // The routine resumes on this element, which must therefore outlive the wait.
  co_await Wait(time);
  Load();
}

Routine AdElement::simulateShow() {
  // With a step of s seconds the impression comes at s, the reward at 2s and the close at 3s.
  co_await Wait(AdPolicy::SimulatedShowStepSeconds);
  EmitAdImpression();
  co_await Wait(AdPolicy::SimulatedShowStepSeconds);
  EmitUserEarnedReward();
  co_await Wait(AdPolicy::SimulatedShowStepSeconds);
  EmitAdClosed();
}

}  // namespace pellora
