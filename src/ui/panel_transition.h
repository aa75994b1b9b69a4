#pragma once

#include <optional>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"

namespace pellora {

class GameObject;

// How a panel comes and goes: its backdrop fades in while its card pops up from smaller, and
// out again while the card shrinks away. The card is never see-through: it moves as one piece,
// drawn opaque, so the board never shows through a face or a title. Under reduced motion the
// card keeps its size and only the backdrop fades. Only the look is tweened: the panel is
// shown, and takes taps, from the moment it is activated, and takes none from the moment it
// is hidden. Needs a UiGroup on the panel's own object; the backdrop is the panel's own Image.
class PanelTransition : public Component {
 public:
  static constexpr float EnterSeconds = 0.22f;
  static constexpr float LeaveSeconds = 0.15f;
  static constexpr float CardStartScale = 0.8f;
  static constexpr float CardEndScale = 0.0f;
  // The height, in reference units, a card is laid out to need: a screen less tall (a phone on
  // its side) shows the card smaller, whole.
  static constexpr float CardFitHeight = 1520.0f;

  void OnShown() override;
  void OnHidden() override;

  // What scales: the card with everything on it.
  Ref<GameObject> card;

 private:
  // The card's size at rest: 1, or less where the screen is too short for it.
  float FittedScale() const;
  void Stop();
  void Play(float backdropAlpha, float cardScale, float seconds, Ease fadeEase, Ease scaleEase);

  Ref<UiGroup> group_;
  Ref<Image> backdrop_;
  // The backdrop's alpha as the scene sets it, which the fade comes up to.
  std::optional<float> backdropAlpha_;
  Tween fade_;
  Tween scale_;
};

}  // namespace pellora
