#pragma once

#include "platform/scene/component.h"

namespace pellora {

// Fades a UI object and everything under it as one, and can keep them drawn for a moment after
// the object is hidden, so a panel can fade out once it no longer takes the pointer (hidden
// objects are never hit).
class UiGroup : public Component {
 public:
  // Multiplies the alpha of every graphic under the object, its own included.
  float alpha = 1.0f;
  bool drawnWhileHidden = false;
};

}  // namespace pellora
