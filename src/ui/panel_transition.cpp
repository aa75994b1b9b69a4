/*
 * Fades a panel's UiGroup and scales its card on each show and hide. The drawnWhileHidden flag
 * keeps the group drawn until the leaving fade ends, and also tells OnShown whether that fade was
 * still running.
 */
#include "ui/panel_transition.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"

namespace pellora {

void PanelTransition::OnShown() {
  group_ = gameObject().GetComponent<UiGroup>();
  if (!group_) return;
  // Shown again on its way out, it comes back from where it was.
  const bool leaving = group_->drawnWhileHidden;
  Stop();
  group_->drawnWhileHidden = false;
  if (!leaving) {
    group_->alpha = 0.0f;
    if (card) card->transform().SetLocalScale({CardStartScale, CardStartScale, 1.0f});
  }
  // OutBack overshoots its target, so the card grows slightly past full size before it settles at
  // 1.
  Play(1.0f, 1.0f, EnterSeconds, Ease::OutQuad, Ease::OutBack);
}

void PanelTransition::OnHidden() {
  if (!group_) return;
  Stop();
  group_->drawnWhileHidden = true;
  Play(0.0f, CardEndScale, LeaveSeconds, Ease::InQuad, Ease::InQuad);
  UiGroup* group = group_.Get();
  // Has to follow Play, which puts a new tween into fade_. If the panel is shown again first,
  // OnShown kills that tween and clears the flag itself.
  fade_.OnComplete([group] { group->drawnWhileHidden = false; });
}

void PanelTransition::Stop() {
  fade_.Kill();
  scale_.Kill();
}

void PanelTransition::Play(float alpha, float cardScale, float seconds, Ease fadeEase, Ease scaleEase) {
  UiGroup* group = group_.Get();
  fade_ = engine().Tweens().To<float>(
      group, [group] { return group->alpha; }, [group](float value) { group->alpha = value; }, alpha, seconds);
  fade_.SetEase(fadeEase);
  if (card) {
    scale_ = engine().Tweens().Scale(&card->transform(), {cardScale, cardScale, 1.0f}, seconds);
    scale_.SetEase(scaleEase);
  }
}

}  // namespace pellora
