/*
 * Lets a click through only if the button and its object can take it, raising the button's own
 * event before the engine-wide one, and derives the look from the button's flags.
 */
#include "platform/ui/button.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

bool Button::Click() {
  const GameObject& object = gameObject();
  if (!interactable || !Created() || !object.ActiveInHierarchy() || object.MarkedForDestroy()) return false;
  onClick.Raise();
  engine().ButtonClicked().Raise();
  return true;
}

ButtonLook Button::Look() const {
  // Tested first, so a button disabled while held down looks disabled.
  if (!interactable) return ButtonLook::Disabled;
  return pressed_ ? ButtonLook::Pressed : ButtonLook::Normal;
}

}  // namespace pellora
