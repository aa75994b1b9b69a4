#pragma once

#include <cstdint>

namespace pellora {

// On the board Up is +Z, Down -Z, Left -X and Right +X.
enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

constexpr const char* DirectionName(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return "Up";
    case Direction::Down:
      return "Down";
    case Direction::Left:
      return "Left";
    case Direction::Right:
      return "Right";
  }
  return "Unknown";
}

}  // namespace pellora
