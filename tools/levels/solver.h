#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/direction.h"
#include "tools/levels/level_rig.h"

namespace pellora::levels {

struct LosingMove {
  // The swipes from the start, the last of which loses.
  std::vector<Direction> swipes;
  std::string why;
};

struct FirstMove {
  Direction direction = Direction::Up;
  MoveOutcome outcome = MoveOutcome::Refused;
};

struct Solution {
  bool solvable = false;
  // A shortest winning swipe sequence.
  std::vector<Direction> swipes;
  // Distinct boards reached, the start included.
  int states = 0;
  // Boards from which no sequence wins any more: the traps.
  int deadStates = 0;
  // Moves that lose the level, from any board reached (the first few kept).
  int losingCount = 0;
  std::vector<LosingMove> losing;
  // Moves after which the balls never come to rest, from any board reached (the first few kept):
  // neither a board nor a loss.
  int endlessCount = 0;
  std::vector<std::vector<Direction>> endless;
  std::vector<FirstMove> firstMoves;
  // Whether the whole state space was searched within the limit.
  bool complete = true;
  std::int64_t steps = 0;
};

struct SolveLimits {
  int maxStates = 50000;
  // How many of the losing moves, and of the endless ones, are kept.
  std::size_t keepLosing = 16;
  // Ends the search, incomplete, at the first endless move: for a caller that refuses such levels.
  bool stopAtEndless = false;
};

// Breadth-first search over the boards the level's own code reaches from the loaded level: every
// swipe from every board, each played by the game in the rig. The whole space is searched, so the
// counts do not depend on the order of the swipes.
Solution Solve(LevelRig& rig, const SolveLimits& limits = {});

// The outcome of playing `swipes` from the start of the loaded level; Rest if it is undecided.
MoveResult PlaySequence(LevelRig& rig, const std::vector<Direction>& swipes);

std::string SwipesText(const std::vector<Direction>& swipes);

}  // namespace pellora::levels
