#pragma once

#include <array>
#include <tuple>

#include "board/ball_path.h"
#include "board/direction.h"
#include "platform/resources/codec_traits.h"

namespace pellora {

class ComponentRegistry;

template <>
struct EnumTraits<Direction> {
  static constexpr std::array values{EnumName{"Up", Direction::Up}, EnumName{"Down", Direction::Down},
                                     EnumName{"Left", Direction::Left}, EnumName{"Right", Direction::Right}};
};

template <>
struct EnumTraits<PathType> {
  static constexpr std::array values{EnumName{"Straight", PathType::Straight}, EnumName{"Turn", PathType::Turn}};
};

// A template gives what the level lays out; the rest of a segment is built from it.
template <>
struct RecordTraits<BallPath> {
  static constexpr std::tuple fields{RecordField{"checkPoints", &BallPath::checkPoints},
                                     RecordField{"type", &BallPath::type}};
};

// The game's components that templates may name, with the fields they set.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace pellora
