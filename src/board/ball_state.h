#pragma once

#include <cstdint>

#include "platform/core/vector3.h"

namespace pellora {

enum class BallState : std::int32_t { Move = 0, Idle = 1, SlowDown = 2, SlipAway = 3, WrongInput = 4, DropIn = 5 };

// What undo keeps of a ball.
struct BallData {
  bool hasIntoHole = false;
  Vector3 curPos;
};

}  // namespace pellora
