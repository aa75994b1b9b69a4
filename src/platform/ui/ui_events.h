#pragma once

namespace pellora {

class Engine;

// Turns the pointer's presses and releases into UI events, once a frame before the per-frame
// hooks (so a press that opens a gate is seen by those hooks in the same frame):
// - a press goes to the top-most hit of the top-most UI root: pointer-down on the nearest
//   object upwards with a PointerHandler or a Button, which shows a button pressed; the nearest
//   scroll view upwards starts dragging;
// - while the pointer is held, that scroll view follows it;
// - a release sends pointer-up to the object that took the press, ends the drag, and clicks the
//   pressed button if the release is over it too.
class UiEvents {
 public:
  static void Dispatch(Engine& engine);
};

}  // namespace pellora
