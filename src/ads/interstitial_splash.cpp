/*
 * Runs the opening splash: once the SDK is ready it loads the game scene alongside, then loads an
 * interstitial and polls until it can be shown. The ad's close, an app pause change during the ad,
 * running out of checks or the deadline each lead to CloseSplash.
 */
#include "ads/interstitial_splash.h"

#include "ads/ad_intergration.h"
#include "ads/sdk_net_ad.h"
#include "ads/sdk_net_const.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_policy.h"

namespace pellora {

void InterstitialSplash::OnStart() {
  // Started before the service check, so the splash ends even without an ad service.
  StartRoutine(Deadline());
  SdkNetAd* service = SdkNetAd::ins.Get();
  if (service == nullptr) return;
  // The SDK may become ready after the splash is gone; the callback tests this reference first.
  const Ref<InterstitialSplash> self(this);
  service->InitFinishedCallback([self] {
    if (self) self->OnSdkReady();
  });
}

void InterstitialSplash::OnSdkReady() {
  interstitialAd = SdkNetAd::GetAd(SdkNetConst::InterstitialAdUnits[0]);
  if (!interstitialAd) return;
  adClosed_ = interstitialAd->EventAdClosed.Listen(this, &InterstitialSplash::OnAdClose);
  StartRoutine(WaitAd());
}

Routine InterstitialSplash::WaitAd() {
  co_await Wait(AdPolicy::SplashFirstWaitSeconds);
  LoadGameScene();
  if (interstitialAd) interstitialAd->Load();
  for (int check = 0; check < AdPolicy::SplashReadyChecks; ++check) {
    if (interstitialAd && interstitialAd->AdState() == AdState::Loaded) {
      engine().GetLog().Write("interstitialAd.Show");
      interstitialAd->Show();
      // Closing is now left to OnAdClose, OnAppPause or the deadline.
      co_return;
    }
    co_await Wait(AdPolicy::SplashCheckSeconds);
  }
  CloseSplash();
}

// A network that starts late or never, or an interstitial that never takes the screen, must not
// hold the player on the splash.
Routine InterstitialSplash::Deadline() {
  co_await Wait(AdPolicy::SplashDeadlineSeconds);
  engine().GetLog().Write("The splash gives up on its interstitial");
  LoadGameScene();
  CloseSplash();
}

void InterstitialSplash::LoadGameScene() {
  // Both WaitAd and Deadline come here, and a second additive load would add the scene twice.
  if (gameSceneLoaded_) return;
  gameSceneLoaded_ = true;
  engine().Scenes().LoadScene(gameScene, LoadSceneMode::Additive);
}

bool InterstitialSplash::AdShowing() { return interstitialAd && interstitialAd->AdState() == AdState::Show; }

void InterstitialSplash::OnAppPause(bool /*paused*/) {
  // The argument is ignored: pausing and resuming both close the splash while the ad is showing.
  if (AdShowing()) CloseSplash();
}

void InterstitialSplash::OnAdClose(AdElement& /*ad*/) {
  // The placement is loaded and shown again later in the game, and those closes must not reach the
  // splash.
  adClosed_.Reset();
  interstitialAd = nullptr;
  CloseSplash();
}

void InterstitialSplash::CloseSplash() {
  gameObject().SetActive(false);
  if (SdkNetAd* service = SdkNetAd::ins.Get()) service->openSplashClosed = true;
  SdkNetAd::LoadAll();
  engine().Destroy(gameObject());
  AdIntergration::ShowBannerAd();
}

}  // namespace pellora
