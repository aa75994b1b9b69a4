#pragma once

#include <cstddef>
#include <vector>

#include "board/ball_path.h"
#include "platform/core/quaternion.h"
#include "platform/scene/component.h"

namespace pellora {

// A 1 x 1 board tile and the segments a ball can roll along on it.
class Tile : public Component {
 public:
  static constexpr float TimeDelta = 0.01f;
  // Far more than four edges need (a cross has two); what the loader lets one tile carry.
  static constexpr std::size_t MaxPaths = 8;

  // Builds every segment's points, spaced for a ball that advances one point per physics step.
  void CreatePoints(float playerSpeed);
  void CreateStraightPoints(BallPath& path, float playerSpeed);
  void CreateTurnPoints(BallPath& path, float playerSpeed);
  // Moves the check points from template offsets into world positions. Once per tile: it is
  // not idempotent, and the straight generator must have read the offsets first.
  void ChangePoints();

  std::vector<BallPath> paths;
  Quaternion rot;
};

}  // namespace pellora
