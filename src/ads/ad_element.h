#pragma once

#include <string>

#include "ads/ad_state.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace pellora {

// One ad placement: its name, its kind, a small state machine and the events the game listens
// to. An SDK adapter derives from it and talks to the SDK in the Perform hooks. The element's
// timed routines run on the ad service, since an element is no component.
class AdElement : public Object {
 public:
  Event<AdElement&> EventAdLoaded;
  Event<AdElement&> EventAdImpression;
  Event<AdElement&> EventAdFailedToLoad;
  Event<AdElement&> EventAdClosed;
  Event<AdElement&> EventUserEarnedReward;

  // The placement name, and the key the ad service and the adapter find the element by.
  std::string id;

  // An adapter may derive Loaded from the SDK when the state is read.
  virtual pellora::AdState AdState() { return adState; }
  virtual void SetAdState(pellora::AdState state) { adState = state; }
  virtual pellora::AdType AdType() { return adType; }
  virtual void SetAdType(pellora::AdType type) { adType = type; }
  // The state as stored, without asking the SDK; for the state dump.
  pellora::AdState StoredAdState() const { return adState; }

  void Load();
  void Show();
  void Hide();
  void Destory();

  void EmitAdLoaded();
  void EmitAdFailedToLoad();
  void EmitAdImpression();
  void EmitAdClosed();
  // The SDK could not show the ad after all: it loads again as after a failed load.
  void EmitAdFailedToShow();
  void EmitUserEarnedReward();

  Routine DelayLoadAd(float time);
  Routine simulateShow();

 protected:
  virtual void PerformLoad() {}
  virtual void PerformShow() {}
  virtual void PerformHide() {}
  virtual void PerformDestory() {}

 private:
  // Later loads run on the ad service; nothing is retried without one.
  void StartDelayedLoad(float time);

  pellora::AdState adState = pellora::AdState::None;
  pellora::AdType adType = pellora::AdType::None;
};

class AdBanner : public AdElement {};
class AdInterstitial : public AdElement {};
class AdReward : public AdElement {};

}  // namespace pellora
