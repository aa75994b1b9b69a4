/*
 * Flips the sound, vibration and motion switches in their managers, then sets each pair of
 * pictures from what the manager reports back. Reading the value again after setting it keeps the
 * pictures true to the state that really holds. Tapping to start just deactivates the panel.
 */
#include "ui/start_panel.h"

#include "feedback/audio_manager.h"
#include "feedback/effect_manager.h"
#include "feedback/vibrate_manager.h"

namespace pellora {
namespace {

// Shows one picture of the pair and hides the other; either may be missing.
void ShowSwitch(bool on, const Ref<GameObject>& onPicture, const Ref<GameObject>& offPicture) {
  if (onPicture) onPicture->SetActive(on);
  if (offPicture) offPicture->SetActive(!on);
}

}  // namespace

void StartPanel::OnCreated() {
  if (btn_Vibrate) btn_Vibrate->onClick.Subscribe(this, &StartPanel::OnClickBtnVibrate);
  if (btn_Sound) btn_Sound->onClick.Subscribe(this, &StartPanel::OnClickBtnSound);
  if (btn_TapToStart) btn_TapToStart->onClick.Subscribe(this, &StartPanel::OnClickBtnTapToStart);
  if (btn_Motion) btn_Motion->onClick.Subscribe(this, &StartPanel::OnClickBtnMotion);
  ShowSwitch(!EffectManager::ReducedMotion(), motionImage, notMotionImage);
}

// Reads the setting anew, so a change made while the panel was hidden shows up.
void StartPanel::OnShown() { ShowSwitch(!EffectManager::ReducedMotion(), motionImage, notMotionImage); }

void StartPanel::OnClickBtnTapToStart() { gameObject().SetActive(false); }

void StartPanel::OnClickBtnVibrate() {
  VibrateManager::SetIsVibrate(!VibrateManager::IsVibrate());
  ShowSwitch(VibrateManager::IsVibrate(), vibrateImage, notVibrateImage);
}

void StartPanel::OnClickBtnMotion() {
  EffectManager::SetReducedMotion(!EffectManager::ReducedMotion());
  // The manager keeps the opposite sense, so the value is negated: ReducedMotion false puts
  // motionImage on.
  ShowSwitch(!EffectManager::ReducedMotion(), motionImage, notMotionImage);
}

void StartPanel::OnClickBtnSound() {
  AudioManager::SetHasSound(!AudioManager::HasSound());
  ShowSwitch(AudioManager::HasSound(), soundImage, notSoundImage);
}

}  // namespace pellora
