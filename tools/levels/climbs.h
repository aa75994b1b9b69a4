#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

#include "tools/levels/candidate.h"
#include "tools/levels/curve.h"
#include "tools/levels/generator.h"

namespace pellora::levels {

// A board as the climbs see it, without the tiles no ball ever reaches, or nullopt for one they
// pass by: outside the counts a level may have (curve.h), not winnable, with a move that never
// rests or that the rules model cannot tell, or with more boards than `maxStates`. Effort is
// left at 0.
std::optional<Candidate> Rate(const LevelSpec& level, int maxStates);

struct ClimbPlan {
  GeneratorShape shape;
  // What a board must take to be kept, and what the climb heads for.
  Floor aim;
  int steps = 2000;
  // Boards with larger searches are passed by.
  int maxStates = 20000;
  // Climbs of each round, and how many run at once. The climbs form `leaders` lineages, and each
  // round after the first climbs on from the highest board of each lineage so far.
  int climbs = 8;
  int rounds = 1;
  int leaders = 4;
  // Rounds end early once this many boards take the aim; 0 runs them all.
  int enough = 0;
  int jobs = 2;
};

// How the group of level `number` past the lessons is climbed for: a board a little larger, with
// more holes, group by group, up to the 6 x 9 a portrait phone shows, aimed at the group's floor;
// searches much beyond it are passed by, so that a group does not take the next one's boards.
ClimbPlan PlanFor(int number, int jobs);

// Each climb starts from a small random winnable board within the plan's shape and goes to harder
// ones one change at a time (Generator::Vary), walking on past boards a little easier than the
// one it stands on. Boards it meets that take the aim, and push a ball on enough of their swipes,
// are kept with their effort (the higher ones all, the others a sample), round by round and climb
// by climb; the boards depend on `seed` alone, not on `jobs`.
struct Climbed {
  std::vector<Candidate> kept;
  // The highest board of each lineage, the highest first, whether it takes the aim or not; effort
  // left at 0.
  std::vector<Candidate> highest;
};
Climbed Climb(const ClimbPlan& plan, std::uint64_t seed, std::ostream& progress);

// The same from boards given, one climb each in the first round, numbered from `firstClimb`.
Climbed ClimbFrom(const std::vector<LevelSpec>& starts, int firstClimb, const ClimbPlan& plan, std::uint64_t seed,
                  std::ostream& progress);

}  // namespace pellora::levels
