#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/ball_state.h"
#include "platform/core/direction.h"
#include "platform/core/vector3.h"
#include "tools/levels/level_rig.h"

namespace pellora::levels {

struct ReplayResult {
  bool loaded = false;
  bool won = false;
  // How the last swipe played ended: Won, Lost, Rest, or Endless when the balls still rolled
  // at the solver's bound.
  MoveOutcome outcome = MoveOutcome::Rest;
  // The board at the end, as BoardKey names it.
  std::string boardKey;
  // The same board exactly, and where each ball is and what it does, in the level manager's order.
  BoardState end;
  std::vector<Vector3> positions;
  std::vector<BallState> states;
  // Every ball's position at every look while the balls rolled, ball after ball: the way there.
  std::vector<Vector3> trail;
  // How it ended, in a player's words.
  std::string detail;
  // The level's own hints, as its template stores them.
  std::vector<Direction> hints;
};

// Loads level `number` from `resources` and plays `swipes` (the level's hints when empty)
// through the automation interface as a player would: a swipe from the player ball's place on
// the screen, then frames until everything rests or the level is decided.
ReplayResult Replay(const std::filesystem::path& resources, int number, const std::vector<Direction>& swipes = {});

}  // namespace pellora::levels
