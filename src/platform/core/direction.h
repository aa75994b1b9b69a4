#pragma once

#include <array>
#include <cstdint>

#include "platform/core/enum_names.h"

namespace pellora {

// The four ways a swipe goes, and a ball with it. On the screen Up is up; on the board Up is
// +Z, Down -Z, Left -X and Right +X.
enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

template <>
struct EnumTraits<Direction> {
  static constexpr std::array values{EnumName{"Up", Direction::Up}, EnumName{"Down", Direction::Down},
                                     EnumName{"Left", Direction::Left}, EnumName{"Right", Direction::Right}};
};

}  // namespace pellora
