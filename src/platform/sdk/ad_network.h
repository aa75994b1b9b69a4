#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/engine_service.h"
#include "platform/sdk/ad_network_settings.h"

namespace pellora {

class Engine;
class GameObject;
class Text;

// The stand-in for the ad-mediation SDK: a local network that fills its placements after a
// delay, shows a full-screen sample ad that pauses the app, grants a rewarded video's reward
// once its watch time is over, reports the close and resumes the app, and keeps a banner along
// the bottom edge. The app installs it in the engine with the placements it has set up. All
// its timing runs on game time, advanced by the engine every frame, and every notification
// reaches the game on the frame loop.
class AdNetwork : public EngineService {
 public:
  using InitHandler = std::function<void(bool success, std::string message)>;
  // A placement name (or a rewarded video's custom id) and a message.
  using PlacementHandler = std::function<void(std::string placement, std::string message)>;
  using EuropeanUserCallback = std::function<void(bool result, std::string message)>;
  using PrivacyCallback = std::function<void(PrivacyInfoStatus status, std::string message)>;

  // The ad on screen, for the state dump and the renderer.
  struct SampleAd {
    AdType kind = AdType::Interstitial;
    // The placement shown; for a rewarded video, the custom id it was shown with.
    std::string placement;
    double secondsLeft = 0.0;
    bool rewardEarned = false;
  };

  static constexpr const char* CloseButtonName = "btn_SampleAdClose";
  static constexpr const char* CountdownName = "text_SampleAdCountdown";

  AdNetwork(Engine& engine, const std::vector<AdPlacement>& placements, AdNetworkSettings settings = {});
  ~AdNetwork() override;

  // Each setter replaces the one handler kept for that notification.
  void SetInitFinishedHandler(InitHandler handler) { onInitFinished_ = std::move(handler); }
  void SetRewardGivenHandler(PlacementHandler handler) { onRewardGiven_ = std::move(handler); }
  void SetRewardedVideoClosedHandler(PlacementHandler handler) { onRewardedClosed_ = std::move(handler); }
  void SetInterstitialClosedHandler(PlacementHandler handler) { onInterstitialClosed_ = std::move(handler); }
  void SetBannerRemovedHandler(PlacementHandler handler) { onBannerRemoved_ = std::move(handler); }
  // Told, during the show call, that an interstitial or a rewarded video could not be shown.
  void SetShowFailedHandler(PlacementHandler handler) { onShowFailed_ = std::move(handler); }

  // Starts the network; it reports the end, successful or not, after the init delay. Called
  // again once started, it reports the end once more.
  std::string Initialize(int zone);
  bool IsInterstitialReady(std::string_view placement) const;
  bool IsRewardedVideoReady() const;
  // A placement that is not ready, or any while another ad is up, is refused: the show-failed
  // handler hears of it.
  void ShowInterstitial(std::string_view placement);
  void ShowRewardedVideo(std::string_view customId);
  void ShowBannerAtBottom(std::string_view placement);
  void HideBottomBanner();
  void IsEuropeanUser(const EuropeanUserCallback& callback) const;
  void AccessPrivacyInformation(const PrivacyCallback& callback) const;

  // What the player does to the sample ad: the close control. False when none is up.
  bool CloseAd();

  // One frame of the network, on the engine's frame clock.
  void Update() override;

  const AdNetworkSettings& Settings() const { return settings_; }
  // Takes effect from the next fill attempt or shown ad.
  void SetSettings(AdNetworkSettings settings) { settings_ = std::move(settings); }
  // The names in the order the app gave them.
  std::vector<std::string> PlacementNames() const;
  // Fills or empties a placement now; an emptied one starts a new fill attempt. False for a
  // name the network does not have.
  bool SetPlacementReady(std::string_view placement, bool ready);

  bool Initialized() const { return initialized_; }
  bool InitFailed() const { return initReported_ && !initialized_; }
  bool PlacementReady(std::string_view placement) const;
  bool Knows(std::string_view placement) const { return Find(placement) != nullptr; }
  std::optional<SampleAd> CurrentAd() const;
  // Up once the network has opened it, a frame after the show call.
  bool AdOnScreen() const { return showing_ && showing_->opened; }
  bool BannerShown() const;
  // The rewards told to the game since the start, each for one watched video.
  int RewardsReported() const { return rewardsReported_; }
  const std::string& BannerPlacement() const { return bannerPlacement_; }

 private:
  struct PlacementState {
    AdPlacement placement;
    bool filled = false;
    std::optional<double> fillAt;
  };
  struct Showing {
    AdType kind = AdType::Interstitial;
    std::string placement;
    bool opened = false;
    double openedAt = 0.0;
    double watchSeconds = 0.0;
    bool rewardEarned = false;
    bool rewardReported = false;
  };

  double Now() const;
  void OnCloseClicked();
  void ReportReward(const std::string& placement);
  void RefuseShow(const std::string& placement, const std::string& why);
  PlacementState* Find(std::string_view placement);
  const PlacementState* Find(std::string_view placement) const;
  void ScheduleFill(PlacementState& state);
  void Show(PlacementState& state, AdType kind, std::string_view reportedAs);
  void UpdateInit();
  void UpdateFills();
  void UpdateShowing();
  void UpdateBannerView();
  void Log(const std::string& line) const;

  Engine& engine_;
  AdNetworkSettings settings_;
  std::vector<PlacementState> placements_;
  std::optional<double> initAt_;
  bool initialized_ = false;
  bool initReported_ = false;
  std::optional<Showing> showing_;
  std::string bannerPlacement_;
  std::vector<std::string> removedBanners_;
  int rewardsReported_ = 0;
  Ref<GameObject> adView_;
  Ref<Text> countdown_;
  Ref<GameObject> bannerView_;

  InitHandler onInitFinished_;
  PlacementHandler onRewardGiven_;
  PlacementHandler onRewardedClosed_;
  PlacementHandler onInterstitialClosed_;
  PlacementHandler onBannerRemoved_;
  PlacementHandler onShowFailed_;
};

// Whether the app's ad network shows its banner; false where the app installed none.
bool BannerShown(const Engine& engine);

}  // namespace pellora
