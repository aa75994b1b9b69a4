/*
 * Hands out ads by placement name and decides when they may take the screen. OnCreated publishes
 * the instance behind the static calls and picks the adapter; elements are then made on first
 * request and kept in adDic. An ad passed to ShowWhenScreenFree while another is up waits in
 * heldAd_ until ShowHeldAd. ShowRewardedFor records the asker, whom TakeReward checks and clears,
 * so it answers true at most once per request.
 */
#include "ads/sdk_net_ad.h"

#include <algorithm>

#include "ads/mediation_sdk.h"
#include "ads/sdk_net_const.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_network.h"

namespace pellora {

Ref<SdkNetAd> SdkNetAd::ins;

AdElement* SdkNetAd::GetAd(std::string_view id) {
  SdkNetAd* service = ins.Get();
  return service != nullptr ? &service->_GetAd(id) : nullptr;
}

void SdkNetAd::LoadAll() {
  if (SdkNetAd* service = ins.Get()) service->_LoadAll();
}

// Entries hold pointers, so a returned reference stays good when adDic grows and moves them.
AdElement& SdkNetAd::_GetAd(std::string_view id) {
  const auto found = std::find_if(adDic.begin(), adDic.end(), [&](const auto& entry) { return entry.first == id; });
  if (found != adDic.end()) return *found->second;
  adDic.emplace_back(std::string(id), adSdk->CreateAd(SdkNetConst::GetAdType(id), std::string(id)));
  return *adDic.back().second;
}

void SdkNetAd::_LoadAll() {
  for (const std::string& name : SdkNetConst::GetAdIds()) _GetAd(name).Load();
}

void SdkNetAd::InitFinishedCallback(std::function<void()> OnInitFinished) {
  if (adSdk && adSdk->InitFinished()) {
    OnInitFinished();
    return;
  }
  initFinishedCallbackList.push_back(std::move(OnInitFinished));
}

void SdkNetAd::ShowBreak(AdElement* ad) {
  // The cast also gives null for a null `ad`, which is therefore ignored too.
  if (dynamic_cast<AdInterstitial*>(ad) == nullptr) return;
  if (GameObject* view = breakView.Get()) view->SetActive(true);
}

void SdkNetAd::HideBreak(AdElement* /*ad*/) {
  if (GameObject* view = breakView.Get()) view->SetActive(false);
}

bool SdkNetAd::FullScreenAdUp() const {
  return std::any_of(adDic.begin(), adDic.end(), [](const auto& entry) {
    AdElement& ad = *entry.second;
    const AdState state = ad.StoredAdState();
    return ad.AdType() != AdType::Banner && (state == AdState::Show || state == AdState::Hide);
  });
}

void SdkNetAd::ShowWhenScreenFree(AdElement& ad) {
  if (FullScreenAdUp()) {
    // There is one slot: a second ad held meanwhile replaces the first.
    heldAd_ = &ad;
    return;
  }
  ad.Show();
}

void SdkNetAd::ShowHeldAd() {
  AdElement* held = heldAd_.Get();
  if (held == nullptr || FullScreenAdUp()) return;
  // Emptied before Show, so a nested call cannot show the same ad again.
  heldAd_ = nullptr;
  held->Show();
}

void SdkNetAd::ShowRewardedFor(AdElement& video, const Object& asker) {
  rewardAsker_ = &asker;
  ++rewardSerial_;
  // Dropping the old subscription first keeps a video asked for twice from running the handler
  // twice per close.
  video.EventAdClosed.Unsubscribe(this, &SdkNetAd::OnRewardedClosed);
  video.EventAdClosed.Subscribe(this, &SdkNetAd::OnRewardedClosed);
  video.Show();
  if (video.StoredAdState() != AdState::Show) rewardAsker_ = nullptr;
}

bool SdkNetAd::TakeReward(const Object& receiver) {
  if (rewardAsker_.Get() != &receiver) return false;
  rewardAsker_ = nullptr;
  return true;
}

void SdkNetAd::OnRewardedClosed(AdElement& /*video*/) {
  if (rewardAsker_) StartRoutine(ForgetUnpaidReward());
}

// A network may report the reward just after the close; one frame later a video closed early
// has paid nothing, and the next video must not pay for it.
Routine SdkNetAd::ForgetUnpaidReward() {
  // If this is 4 and a new request raises the serial to 5 during the wait, that request keeps its
  // asker.
  const int asked = rewardSerial_;
  co_await NextFrame();
  if (asked == rewardSerial_) rewardAsker_ = nullptr;
}

void SdkNetAd::OnCreated() {
  ins = this;
  adDic.clear();
  // Without an ad SDK the base adapter stands in: it never finishes starting, and its plain
  // elements never load.
  AdNetwork* network = engine().FindService<AdNetwork>();
  adSdk = network != nullptr ? std::make_unique<MediationSdk>(*network, engine().GetLog())
                             : std::make_unique<AdSdk>(engine().GetLog());
  // Subscribed before Init, so a start that finishes inside Init is still heard.
  adSdk->EventSdkInitFinished.Subscribe(this, &SdkNetAd::OnSdkInitFinished);
  adSdk->Init();
}

void SdkNetAd::OnSdkInitFinished() {
  // A callback may register another, which then runs at once.
  std::vector<std::function<void()>> waiting = std::move(initFinishedCallbackList);
  initFinishedCallbackList.clear();
  for (const auto& callback : waiting) callback();
}

void SdkNetAd::OnAppPause(bool /*paused*/) { HideBreak(nullptr); }

}  // namespace pellora
