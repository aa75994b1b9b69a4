#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/ad_element.h"
#include "ads/ad_sdk.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace pellora {

class GameObject;

// The ad service: owns the adapter and one element per placement name, runs the elements'
// timed routines, shows the break view while an interstitial starts, and lets others wait
// for the SDK's initialisation.
class SdkNetAd : public Component {
 public:
  static Ref<SdkNetAd> ins;

  // Null without an ad service (the game scene started on its own).
  static AdElement* GetAd(std::string_view id);
  static void LoadAll();

  AdElement& _GetAd(std::string_view id);
  void _LoadAll();
  // Runs the callback at once when the SDK has finished initialising, else when it does.
  void InitFinishedCallback(std::function<void()> OnInitFinished);
  void ShowBreak(AdElement* ad);
  void HideBreak(AdElement* ad);
  // Shows `ad` now or, while another full-screen ad is up, once that one has closed: two ads
  // never share the screen, and the break view never covers another ad. One ad is held.
  void ShowWhenScreenFree(AdElement& ad);
  // An element calls it when its ad has closed.
  void ShowHeldAd();
  // Shows the rewarded `video` for `asker` alone: its reward goes to no one else.
  void ShowRewardedFor(AdElement& video, const Object& asker);
  // True once for the one who asked for the video whose reward has come; false for everyone else.
  bool TakeReward(const Object& receiver);
  // `receiver` asked for a video whose reward has not come yet.
  bool AwaitsReward(const Object& receiver) const { return rewardAsker_.Get() == &receiver; }

  void OnCreated() override;
  void OnAppPause(bool paused) override;

  AdSdk* Sdk() const { return adSdk.get(); }
  // The elements in the order they were made.
  const std::vector<std::pair<std::string, std::shared_ptr<AdElement>>>& Elements() const { return adDic; }

  Ref<GameObject> breakView;
  bool openSplashClosed = false;

 private:
  void OnSdkInitFinished();
  // An interstitial or a video between its show and its close (a hidden one is still up).
  bool FullScreenAdUp() const;
  void OnRewardedClosed(AdElement& video);
  Routine ForgetUnpaidReward();

  std::unique_ptr<AdSdk> adSdk;
  std::vector<std::pair<std::string, std::shared_ptr<AdElement>>> adDic;
  std::vector<std::function<void()>> initFinishedCallbackList;
  Ref<const Object> rewardAsker_;
  Ref<AdElement> heldAd_;
  // Counts the videos asked for, so a late forget leaves a newer asker alone.
  int rewardSerial_ = 0;
};

}  // namespace pellora
