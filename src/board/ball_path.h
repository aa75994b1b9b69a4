#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/direction.h"
#include "platform/core/enum_names.h"
#include "platform/core/vector3.h"

namespace pellora {

enum class PathType : std::int32_t { Straight = 0, Turn = 1 };

template <>
struct EnumTraits<PathType> {
  static constexpr std::array values{EnumName{"Straight", PathType::Straight}, EnumName{"Turn", PathType::Turn}};
};

// One segment of a tile: a straight run between its two ends, or a quarter turn.
struct BallPath {
  // Template offsets from the tile's origin until the tile converts them to world positions.
  std::array<Vector3, 2> checkPoints{};
  std::vector<Vector3> points;
  Vector3 pointOtherSide;
  Direction dirRelative = Direction::Up;
  float disDelta = 0.0f;
  PathType type = PathType::Straight;
};

}  // namespace pellora
