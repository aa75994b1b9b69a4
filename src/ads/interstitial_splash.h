#pragma once

#include "ads/ad_element.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace pellora {

// The start-up splash that waits for the ad SDK, loads the game scene beneath itself, shows a
// ready interstitial and goes when the ad takes the screen or closes, or when none came; then
// it shows the banner. Whatever the network does, it goes by its deadline.
class InterstitialSplash : public Component {
 public:
  void OnStart() override;
  void OnAppPause(bool paused) override;

  void OnAdClose(AdElement& ad);
  void CloseSplash();

  // The scene it loads beneath itself; the scene template names it.
  int gameScene = -1;

 private:
  void OnSdkReady();
  Routine WaitAd();
  Routine Deadline();
  bool AdShowing();
  void LoadGameScene();

  Ref<AdElement> interstitialAd;
  // The ad service keeps the element after the splash has gone.
  Subscription adClosed_;
  bool gameSceneLoaded_ = false;
};

}  // namespace pellora
