#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace pellora {

// A pressable control. Clicks reach the subscribers of onClick only while the button is
// interactable and its object is shown.
class Button : public Component {
 public:
  // True when the click went through.
  bool Click();

  bool interactable = true;
  Event<> onClick;
};

}  // namespace pellora
