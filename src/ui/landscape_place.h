#pragma once

#include <optional>

#include "platform/core/subscription.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"

namespace pellora {

// Where a control stands on a screen wider than tall, so the board can take the screen's whole
// height with the controls beside it. The template's own anchors, pivot and position are the
// portrait place; these are the landscape one. The place follows the screen's shape just before
// each frame is drawn (a rotation, a resized window). A BannerClearance on the same object
// rises from the place in force.
class LandscapePlace : public Component {
 public:
  void OnStart() override;

  Vector3 anchorMin{0.5f, 0.5f, 0.0f};
  Vector3 anchorMax{0.5f, 0.5f, 0.0f};
  Vector3 pivot{0.5f, 0.5f, 0.0f};
  Vector3 position;
  // Zero keeps the template's size.
  Vector3 sizeDelta;

 private:
  struct Place {
    Vector3 anchorMin;
    Vector3 anchorMax;
    Vector3 pivot;
    Vector3 position;
    Vector3 sizeDelta;
  };
  void BeforeDraw();
  void Apply(const Place& place);

  Subscription beforeDraw_;
  Place portrait_;
  std::optional<bool> landscape_;
};

}  // namespace pellora
