/*
 * Moves a panel in and out with two tweens, one on the backdrop's alpha and one on the card's
 * scale. Showing and hiding each stop the running pair and start another from the values reached
 * so far. While a panel leaves, its group's drawnWhileHidden flag keeps it drawn, and the end of
 * the fade clears that flag.
 */
#include "ui/panel_transition.h"

#include <algorithm>

#include "feedback/effect_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_root.h"

namespace pellora {

void PanelTransition::OnShown() {
  group_ = gameObject().GetComponent<UiGroup>();
  if (!group_) return;
  backdrop_ = gameObject().GetComponent<Image>();
  // Read on the first showing only, before the fade zeroes it; a later reading could catch a
  // half-faded value and make that the new target.
  if (backdrop_ && !backdropAlpha_) backdropAlpha_ = backdrop_->color.a;
  // Shown again on its way out, it comes back from where it was.
  const bool leaving = group_->drawnWhileHidden;
  Stop();
  group_->drawnWhileHidden = false;
  const bool still = EffectManager::ReducedMotion();
  const float fitted = FittedScale();
  if (!leaving) {
    if (backdrop_) backdrop_->color.a = 0.0f;
    // On a screen 1140 units tall the card rests at 1140 / 1520 = 0.75 and starts from 0.75 * 0.8
    // = 0.6.
    const float from = still ? fitted : fitted * CardStartScale;
    if (card) card->transform().SetLocalScale({from, from, 1.0f});
  }
  Play(backdropAlpha_.value_or(1.0f), fitted, EnterSeconds, Ease::OutQuad, Ease::OutBack);
}

void PanelTransition::OnHidden() {
  if (!group_) return;
  Stop();
  group_->drawnWhileHidden = true;
  const float to = EffectManager::ReducedMotion() ? FittedScale() : CardEndScale;
  Play(0.0f, to, LeaveSeconds, Ease::InQuad, Ease::InBack);
  UiGroup* group = group_.Get();
  fade_.OnComplete([group] { group->drawnWhileHidden = false; });
}

float PanelTransition::FittedScale() const {
  const UiRoot* root = FindUiRoot(gameObject());
  if (root == nullptr) return 1.0f;
  // Capped at 1, so a screen taller than the card needs never enlarges it.
  return std::min(1.0f, root->ScreenRect().Height() / CardFitHeight);
}

void PanelTransition::Stop() {
  fade_.Kill();
  scale_.Kill();
}

void PanelTransition::Play(float backdropAlpha, float cardScale, float seconds, Ease fadeEase, Ease scaleEase) {
  const auto alpha = [](Image* image) { return image != nullptr ? image->color.a : 0.0f; };
  Image* image = backdrop_.Get();
  // A panel without a backdrop still needs the clock that ends its leaving.
  fade_ = engine().Tweens().To<float>(
      group_.Get(), [image, alpha] { return alpha(image); },
      [image](float value) {
        // Without an image the getter gives 0 and the target is 0, so the tween only counts out
        // its seconds.
        if (image != nullptr) image->color.a = value;
      },
      image != nullptr ? backdropAlpha : 0.0f, seconds);
  fade_.SetEase(fadeEase);
  if (card) {
    scale_ = engine().Tweens().Scale(&card->transform(), {cardScale, cardScale, 1.0f}, seconds);
    scale_.SetEase(scaleEase);
  }
}

}  // namespace pellora
