#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace pellora {

// Covers the board until tap-to-start; holds the sound, vibration and motion switches. The
// switches' state lives in AudioManager, VibrateManager and EffectManager, so the pictures
// only follow it; the motion switch is stored, so its pictures show it whenever the panel does.
class StartPanel : public Component {
 public:
  void OnCreated() override;
  void OnShown() override;

  void OnClickBtnTapToStart();
  void OnClickBtnVibrate();
  void OnClickBtnSound();
  // Reduced motion off shows the motion picture.
  void OnClickBtnMotion();

  Ref<Button> btn_Vibrate;
  Ref<GameObject> vibrateImage;
  Ref<GameObject> notVibrateImage;
  Ref<Button> btn_Sound;
  Ref<GameObject> soundImage;
  Ref<GameObject> notSoundImage;
  Ref<Button> btn_Motion;
  Ref<GameObject> motionImage;
  Ref<GameObject> notMotionImage;
  Ref<Button> btn_TapToStart;
};

}  // namespace pellora
