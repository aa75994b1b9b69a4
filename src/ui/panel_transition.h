#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_group.h"

namespace pellora {

class GameObject;

// How a panel comes and goes: its backdrop fades while its card scales and fades in, and out
// again when it is hidden. Only the look is tweened: the panel is shown, and takes taps, from
// the moment it is activated, and takes none from the moment it is hidden.
// Needs a UiGroup on the panel's own object.
class PanelTransition : public Component {
 public:
  static constexpr float EnterSeconds = 0.2f;
  static constexpr float LeaveSeconds = 0.15f;
  static constexpr float CardStartScale = 0.9f;
  static constexpr float CardEndScale = 0.96f;

  void OnShown() override;
  void OnHidden() override;

  // What scales: the card with everything on it.
  Ref<GameObject> card;

 private:
  void Stop();
  void Play(float alpha, float cardScale, float seconds, Ease fadeEase, Ease scaleEase);

  Ref<UiGroup> group_;
  Tween fade_;
  Tween scale_;
};

}  // namespace pellora
