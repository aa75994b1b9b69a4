#pragma once

#include "platform/core/subscription.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace pellora {

// Keeps a control off the ad banner along the bottom edge of the screen: while a banner shows,
// the object rises until its bottom clears the banner's top by a small gap, and goes back to
// where its template put it when the banner goes. Its parent must cover the screen, as the
// panels do. The place is settled just before each frame is drawn, so a press always meets
// the control where the player saw it. The controls kept clear under one parent rise together.
class BannerClearance : public Component {
 public:
  // Between the control and the banner, in reference units.
  static constexpr float Gap = 24.0f;

  void OnStart() override;
  // Where the control stands while no banner shows, when a layout moves it (landscape).
  void SetRestingPosition(Vector3 position);

 private:
  void BeforeDraw();
  // How far the control must rise from where it rests to clear the banner; 0 or less when it
  // is clear already.
  float LiftNeeded(const Rect& parentRect) const;

  Subscription beforeDraw_;
  Vector3 restingPosition_;
};

}  // namespace pellora
