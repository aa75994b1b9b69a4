#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/direction.h"
#include "tools/levels/move_outcome.h"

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

// What a search of a level's boards found.
struct Solution {
  bool solvable = false;
  // A shortest winning swipe sequence: the first found, trying Up, Down, Left, Right in turn.
  std::vector<Direction> swipes;
  // Distinct boards reached, the start included.
  int states = 0;
  // Boards from which no sequence wins any more: the traps.
  int deadStates = 0;
  // Moves that lose the level, from any board reached (the first few kept).
  int losingCount = 0;
  std::vector<LosingMove> losing;
  // Moves after which the balls never come to rest, and moves the rules model cannot tell, from
  // any board reached (the first few kept): neither a board nor a loss.
  int endlessCount = 0;
  std::vector<std::vector<Direction>> endless;
  int unmodelledCount = 0;
  std::vector<std::vector<Direction>> unmodelled;
  std::vector<FirstMove> firstMoves;
  // Whether the whole state space was searched within the limit.
  bool complete = true;
};

struct SolveLimits {
  int maxStates = 200000;
  // How many of the losing moves, and of the endless ones, are kept.
  std::size_t keepLosing = 16;
  // Ends the search, incomplete, at the first endless or unmodelled move: for a caller that
  // refuses such levels.
  bool stopAtEndless = false;
};

std::string SwipesText(const std::vector<Direction>& swipes);

}  // namespace pellora::levels
