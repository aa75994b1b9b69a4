#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/vector3.h"
#include "platform/input/input.h"

namespace pellora {

// One line of an automation script, read but not yet carried out. docs/automation.md is the
// reference for the text form.

enum class SwipeDirection { Up, Down, Left, Right };
enum class PointerAction { Press, Release, Move };

struct AdvanceFrames {
  std::int64_t count = 0;
  bool operator==(const AdvanceFrames&) const = default;
};
struct AdvanceSeconds {
  double seconds = 0.0;
  bool operator==(const AdvanceSeconds&) const = default;
};
struct PointerCommand {
  PointerAction action = PointerAction::Press;
  Vector3 at;
  bool operator==(const PointerCommand&) const = default;
};
struct SwipeBetween {
  Vector3 from;
  Vector3 to;
  bool operator==(const SwipeBetween&) const = default;
};
struct SwipeToward {
  SwipeDirection direction = SwipeDirection::Up;
  bool operator==(const SwipeToward&) const = default;
};
struct PressKey {
  Key key = Key::P;
  bool operator==(const PressKey&) const = default;
};
struct ClickButton {
  std::string name;
  bool operator==(const ClickButton&) const = default;
};
struct SetPaused {
  bool paused = false;
  bool operator==(const SetPaused&) const = default;
};
struct DumpState {
  bool operator==(const DumpState&) const = default;
};
struct Quit {
  bool operator==(const Quit&) const = default;
};

using Command = std::variant<AdvanceFrames, AdvanceSeconds, PointerCommand, SwipeBetween, SwipeToward, PressKey,
                             ClickButton, SetPaused, DumpState, Quit>;

// A line that cannot be carried out; the message says which field is wrong and why.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One advance runs at most this many frames (over four hours of play at 60 frames a second),
// so a slip of the keyboard cannot hang a session.
inline constexpr std::int64_t MaxFramesPerAdvance = 1'000'000;

// Throws CommandError.
Command ParseCommand(std::string_view line);

}  // namespace pellora
