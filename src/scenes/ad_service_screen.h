#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace pellora {

class Button;

// A screen for trying the ads by hand, through the ad service and its elements.
class SdkNetAdTest : public Component {
 public:
  void OnStart() override;

  void ButtonShowBanner_OnClick();
  void ButtonHideBanner_OnClick();
  void ButtonInterstitial_OnClick();
  void ButtonRewarded_OnClick();
  void ButtonNativeSplash_OnClick();

  Ref<Button> buttonShowBanner;
  Ref<Button> buttonHideBanner;
  Ref<Button> buttonInterstitial;
  Ref<Button> buttonRewarded;
  Ref<Button> buttonNativeSplash;
};

}  // namespace pellora
