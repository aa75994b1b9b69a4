#pragma once

#include "platform/core/vector3.h"

namespace pellora {

struct PointerEventData {
  // Screen pixels, y up from the bottom-left.
  Vector3 position;
};

// Implemented by a component that answers pointer presses on its UI object. The press goes to
// the nearest object, from the one hit upwards, that has such a handler or a Button; its release
// goes to the same object, wherever the pointer is by then.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
};

}  // namespace pellora
