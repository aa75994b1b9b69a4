#pragma once

#include <array>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/vector3.h"

namespace pellora {

// Keys by their place on a US keyboard, as the hosts report them, so W, A, S, D sit under the
// same fingers on every layout.
enum class Key { P, Escape, Space, Backspace, Up, Down, Left, Right, W, A, S, D };

template <>
struct EnumTraits<Key> {
  static constexpr std::array values{EnumName{"P", Key::P},         EnumName{"Escape", Key::Escape},
                                     EnumName{"Space", Key::Space}, EnumName{"Backspace", Key::Backspace},
                                     EnumName{"Up", Key::Up},       EnumName{"Down", Key::Down},
                                     EnumName{"Left", Key::Left},   EnumName{"Right", Key::Right},
                                     EnumName{"W", Key::W},         EnumName{"A", Key::A},
                                     EnumName{"S", Key::S},         EnumName{"D", Key::D}};
};

// The primary pointer and the keyboard as the game reads them: what happened this frame.
// Hosts and scripts queue events; the frame loop applies them at the start of the next frame.
class Input {
 public:
  void QueuePointerDown(Vector3 screenPosition);
  void QueuePointerUp(Vector3 screenPosition);
  void QueuePointerMove(Vector3 screenPosition);
  void QueueKeyDown(Key key);

  void BeginFrame();

  bool PointerPressedThisFrame() const { return pressed_; }
  bool PointerReleasedThisFrame() const { return released_; }
  bool PointerHeld() const { return held_; }
  // Screen pixels, x to the right, y up from the bottom-left corner, z 0.
  Vector3 PointerPosition() const { return position_; }
  bool KeyDownThisFrame(Key key) const;

 private:
  enum class Kind { Down, Up, Move, KeyDown };
  struct Queued {
    Kind kind;
    Vector3 position;
    Key key;
  };

  std::vector<Queued> queue_;
  std::vector<Key> keysDown_;
  Vector3 position_;
  bool pressed_ = false;
  bool released_ = false;
  bool held_ = false;
};

}  // namespace pellora
