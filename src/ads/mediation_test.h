/*
 * Declares a scene component whose button handlers call the ad network themselves. OnStart
 * connects the handlers and the logger of the start result; of the two privacy callbacks, the
 * second follows the first only for a European user.
 */
#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/sdk/ad_network_settings.h"

namespace pellora {

class Button;

// A test screen that talks to the ad-mediation SDK directly, privacy queries included.
class MediationTest : public Component {
 public:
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

  // Any of these may be unset; OnStart then connects nothing for it.
  Ref<Button> buttonGDPR;
  Ref<Button> buttonInit;
  Ref<Button> buttonBanner;
  Ref<Button> buttonInterstitial;
  Ref<Button> buttonReward;

 private:
  void Write(const std::string& line);
};

}  // namespace pellora
