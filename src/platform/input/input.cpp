/*
 * Collects pointer and key events as they arrive and applies them in order when BeginFrame is
 * called, so the state stays the same between two such calls.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace pellora {

// Key::P only fills the field for pointer events; BeginFrame reads the key for KeyDown alone.
void Input::QueuePointerDown(Vector3 p) { queue_.push_back({Kind::Down, p, Key::P}); }
void Input::QueuePointerUp(Vector3 p) { queue_.push_back({Kind::Up, p, Key::P}); }
void Input::QueuePointerMove(Vector3 p) { queue_.push_back({Kind::Move, p, Key::P}); }
void Input::QueueKeyDown(Key key) { queue_.push_back({Kind::KeyDown, {}, key}); }

void Input::BeginFrame() {
  // These last one frame, while held_ and position_ carry over. A down and an up in the same queue
  // set both flags and leave held_ false.
  pressed_ = false;
  released_ = false;
  keysDown_.clear();
  for (const Queued& event : queue_) {
    switch (event.kind) {
      case Kind::Down:
        position_ = event.position;
        pressed_ = true;
        held_ = true;
        break;
      case Kind::Up:
        position_ = event.position;
        released_ = true;
        held_ = false;
        break;
      case Kind::Move:
        position_ = event.position;
        break;
      case Kind::KeyDown:
        keysDown_.push_back(event.key);
        break;
    }
  }
  queue_.clear();
}

bool Input::KeyDownThisFrame(Key key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

}  // namespace pellora
