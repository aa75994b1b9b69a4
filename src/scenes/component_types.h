#pragma once

#include <tuple>

#include "board/ball_path.h"
#include "platform/resources/codec_traits.h"

namespace pellora {

class ComponentRegistry;

// A template gives what the level lays out; the rest of a segment is built from it.
template <>
struct RecordTraits<BallPath> {
  static constexpr std::tuple fields{RecordField{"checkPoints", &BallPath::checkPoints},
                                     RecordField{"type", &BallPath::type}};
};

// The game's components that templates may name, with the fields they set.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace pellora
