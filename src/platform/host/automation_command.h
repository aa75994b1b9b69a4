#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/direction.h"
#include "platform/core/vector3.h"
#include "platform/input/input.h"

namespace pellora {

// Declared whole in platform/sdk/ad_network_settings.h.
enum class RewardOrder;

// One line of an automation script, read but not yet carried out. docs/automation.md is the
// reference for the text form.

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
  Direction direction = Direction::Up;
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
// Changes the stand-in ad network's settings, and fills or empties placements now.
struct SetAdNetwork {
  std::optional<float> fillRate;
  std::optional<double> fillDelay;
  std::optional<double> initDelay;
  std::optional<bool> initFails;
  std::optional<double> adSeconds;
  std::optional<RewardOrder> rewardOrder;
  std::optional<bool> europeanUser;
  std::vector<std::pair<std::string, bool>> ready;
  bool operator==(const SetAdNetwork&) const = default;
};
// What the player does with the sample ad on screen: watch it to the end and close it, or
// close it now.
enum class SampleAdAction { Watch, Close };
struct ControlSampleAd {
  SampleAdAction action = SampleAdAction::Close;
  bool operator==(const ControlSampleAd&) const = default;
};
struct DumpState {
  bool operator==(const DumpState&) const = default;
};
struct Quit {
  bool operator==(const Quit&) const = default;
};

using Command = std::variant<AdvanceFrames, AdvanceSeconds, PointerCommand, SwipeBetween, SwipeToward, PressKey,
                             ClickButton, SetPaused, SetAdNetwork, ControlSampleAd, DumpState, Quit>;

// A line that cannot be carried out; the message says which field is wrong and why.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One advance runs at most this many frames (over four hours of play at 60 frames a second),
// so a slip of the keyboard cannot hang a session.
inline constexpr std::int64_t MaxFramesPerAdvance = 1'000'000;

// What one line may hold: no command comes near it, and a longer or deeper one is refused
// before it costs more.
inline constexpr std::size_t MaxLineBytes = 65536;
inline constexpr std::size_t MaxLineDepth = 8;

// Throws CommandError.
Command ParseCommand(std::string_view line);

}  // namespace pellora
