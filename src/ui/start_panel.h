#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace pellora {

// Covers the board until tap-to-start; holds the sound and vibration switches. The switches'
// state lives in AudioManager and VibrateManager, so the pictures only follow the clicks.
class StartPanel : public Component {
 public:
  void OnCreated() override;

  void OnClickBtnTapToStart();
  void OnClickBtnVibrate();
  void OnClickBtnSound();

  Ref<Button> btn_Vibrate;
  Ref<GameObject> vibrateImage;
  Ref<GameObject> notVibrateImage;
  Ref<Button> btn_Sound;
  Ref<GameObject> soundImage;
  Ref<GameObject> notSoundImage;
  Ref<Button> btn_TapToStart;
};

}  // namespace pellora
