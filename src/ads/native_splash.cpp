/*
 * Loads the game scene behind a splash and holds it back while an ad gets its chance. OnStart
 * subscribes to the ad before starting the routine that loads and shows it, so an early failure is
 * heard. The end of the wait and a failed load both lead to BeginGame, which releases the scene.
 */
#include "ads/native_splash.h"

#include "ads/sdk_net_ad.h"
#include "ads/sdk_net_const.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_policy.h"

namespace pellora {

void NativeSplash::OnStart() {
  // Null without an ad service; the routine then just waits out its time and lets the game in.
  adNativeSplash = SdkNetAd::GetAd(SdkNetConst::NativeSplashAdUnits[0]);
  if (AdElement* ad = adNativeSplash.Get()) {
    failedToLoad_ = ad->EventAdFailedToLoad.Listen(this, &NativeSplash::AdNativeSplash_EventAdFailedToLoad);
    impression_ = ad->EventAdImpression.Listen(this, &NativeSplash::AdNativeSplash_EventAdImpression);
  }
  StartRoutine(LoadGame());
}

Routine NativeSplash::LoadGame() {
  co_await NextFrame();
  loadScene = engine().Scenes().LoadSceneAsync(gameScene, LoadSceneMode::Single);
  loadScene->SetAllowSceneActivation(false);
  if (AdElement* ad = adNativeSplash.Get()) {
    ad->Load();
    ad->Show();
  }
  co_await Wait(AdPolicy::NativeSplashWaitSeconds);
  BeginGame();
}

void NativeSplash::BeginGame() {
  SdkNetAd::LoadAll();
  if (AdElement* ad = adNativeSplash.Get()) ad->Destory();
  // Still null if the ad fails before the routine's first frame has passed, since loading starts
  // after it.
  if (loadScene) loadScene->SetAllowSceneActivation(true);
}

void NativeSplash::AdNativeSplash_EventAdFailedToLoad(AdElement& /*ad*/) { BeginGame(); }

void NativeSplash::AdNativeSplash_EventAdImpression(AdElement& /*ad*/) {
  StopAllRoutines();
  if (GameObject* block = whiteBlock.Get()) block->SetActive(true);
}

void NativeSplash::AdNativeSplash_EventClickEnterApp(AdElement& /*ad*/) { BeginGame(); }

}  // namespace pellora
