#pragma once

#include "platform/core/vector3.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"

namespace pellora {

// An orthographic camera. It looks along its transform's +Z with its +Y as the screen's up;
// the game's camera is turned +90 degrees about X, so it looks down the world's y axis with
// the screen's up along +z.
class Camera : public Component {
 public:
  // Screen pixels, y up from the bottom-left; z is the distance in front of the camera. The
  // view fills the game's column of the screen (GameColumn).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // Half the height of the view, in world units.
  float orthographicSize = 5.0f;
  // What the frame shows where nothing is drawn.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace pellora
