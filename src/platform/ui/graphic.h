#pragma once

#include "platform/render/color.h"
#include "platform/scene/component.h"

namespace pellora {

// Something a UI object draws. A graphic that is a raycast target takes pointer presses
// inside its object's rectangle, shielding whatever lies beneath it.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
};

}  // namespace pellora
