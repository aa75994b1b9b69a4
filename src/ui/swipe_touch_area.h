#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace pellora {

// The full-screen area beneath the panels: a press on it opens the game manager's swipe gate,
// before the player ball reads the same press in its per-frame hook.
class SwipeTouchArea : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override;
};

}  // namespace pellora
