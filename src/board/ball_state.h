/*
 * Names the states a ball moves through and holds the small record of it that undo needs.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/enum_names.h"
#include "platform/core/vector3.h"

namespace pellora {

enum class BallState : std::int32_t { Move = 0, Idle = 1, SlowDown = 2, SlipAway = 3, WrongInput = 4, DropIn = 5 };

template <>
struct EnumTraits<BallState> {
  static constexpr std::array values{EnumName{"Move", BallState::Move},
                                     EnumName{"Idle", BallState::Idle},
                                     EnumName{"SlowDown", BallState::SlowDown},
                                     EnumName{"SlipAway", BallState::SlipAway},
                                     EnumName{"WrongInput", BallState::WrongInput},
                                     EnumName{"DropIn", BallState::DropIn}};
};

// What undo keeps of a ball.
struct BallData {
  // While set, other balls' contacts ignore this ball and its shadow and ring are hidden.
  bool hasIntoHole = false;
  // Written on entering Idle through SetState, and half a second after a drop begins.
  Vector3 curPos;
};

}  // namespace pellora
