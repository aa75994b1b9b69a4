#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace pellora {

// How a button should look at the moment.
enum class ButtonLook { Normal, Pressed, Disabled };

// A pressable control. Clicks reach the subscribers of onClick, and then the engine's
// ButtonClicked, only while the button is interactable and its object is shown. A pointer
// click is a press and a release both on the button (UiEvents).
class Button : public Component {
 public:
  // True when the click went through.
  bool Click();

  // Held down by the pointer now.
  bool Pressed() const { return pressed_ && interactable; }
  ButtonLook Look() const;

  bool interactable = true;
  Event<> onClick;

 private:
  friend class UiEvents;
  bool pressed_ = false;
};

}  // namespace pellora
