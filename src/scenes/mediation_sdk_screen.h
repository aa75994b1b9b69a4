#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace pellora {

class Button;

class AdNetwork;
// Declared whole in platform/sdk/ad_network_settings.h.
enum class PrivacyInfoStatus;

// A screen for trying the ad-mediation SDK by hand, directly, privacy queries included.
class MediationTest : public Component {
 public:
  // The interstitials its buttons show, set up with the network beside the game's own.
  static constexpr std::string_view InterstitialPlacement = "interstitial_click";
  static constexpr std::string_view RewardPlacement = "reward_tip";
  static constexpr std::array<std::string_view, 2> Placements{InterstitialPlacement, RewardPlacement};

  void OnStart() override;

  void SetCallback();
  void ButtonGDPR_OnClick();
  void GDPRInit();
  void isEuropeanUserCallback(bool result, const std::string& msg);
  void accessPrivacyInforCallback(PrivacyInfoStatus status, const std::string& msg);
  void ButtonInit_Click();
  void ButtonBanner_OnClick();
  void ButtonInterstitial_OnClick();
  void ButtonReward_OnClick();

  Ref<Button> buttonGDPR;
  Ref<Button> buttonInit;
  Ref<Button> buttonBanner;
  Ref<Button> buttonInterstitial;
  Ref<Button> buttonReward;

 private:
  void Write(const std::string& line);
  // Null where the app installed no ad network: the screen then only logs its buttons.
  AdNetwork* Network() const;
};

}  // namespace pellora
