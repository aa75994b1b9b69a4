#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

#include "tools/levels/generator.h"
#include "tools/levels/level_spec.h"

namespace pellora::levels {

// A board that meets every rule of the place it was searched for, with its mistakes.
struct Puzzle {
  LevelSpec level;
  double mistakes = 0.0;
  // The climb that found it.
  int climb = -1;
};

struct SearchPlan {
  // The level whose rules (curve.h) the boards must meet; its group sets the size and balls.
  int number = 11;
  // Balls with the player's, and as many holes: every ball ends in a hole.
  int balls = 3;
  int climbs = 12;
  int steps = 4000;
  int jobs = 2;
};

// Climbs from small random boards within the rules' size, one change at a time
// (Generator::Vary), toward boards that break fewer rules and then make the simulated player
// err more, kicking off a peak when they stall. Every board found that meets every rule is
// kept, once up to rotation and mirroring, its mistakes measured in full. The boards depend on
// `seed` alone, not on `jobs`.
std::vector<Puzzle> SearchPuzzles(const SearchPlan& plan, std::uint64_t seed, std::ostream& progress);

// The board as the search keeps it, the tiles no ball reaches taken away and a shortest solution
// as its hints, with how far it is from the rules of the plan's place and its mistakes by `runs`
// runs of the simulated player; nullopt for one with other counts than the plan's, or that
// cannot be won, never rests or outgrows the search.
struct Rated {
  LevelSpec level;
  int faults = 0;
  double mistakes = 0.0;
  int boards = 0;
};
std::optional<Rated> RatePuzzle(const LevelSpec& level, const SearchPlan& plan, int runs);

}  // namespace pellora::levels
