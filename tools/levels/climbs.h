#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "tools/levels/candidate.h"
#include "tools/levels/generator.h"

namespace pellora::levels {

struct ClimbPlan {
  GeneratorShape shape;
  int steps = 400;
  // Boards with larger searches are passed by: they take too long to prove.
  int maxStates = 2500;
  // What a climb heads for: a solution this long, in a search this large.
  std::size_t targetSwipes = 10;
  int targetStates = 300;
  // How much reaching each target counts.
  double statesWeight = 2.0;
  double swipesWeight = 1.0;
  // How many climbs run at once, each in a process of its own.
  int jobs = 2;
};

// From each start, a climb to harder boards one change at a time (Generator::Vary), walking on
// past boards a little easier than the one it stands on. Every board that beats the best of its
// climb so far is returned, climb by climb, none of them in `forms`; a board keeps the number of
// the climb its start came from, else the start's place in `starts`. Each climb's changes come
// from `seed` and its number alone, so the boards do not depend on how many run at once. The
// calling process must have no engine of its own while the climbs start.
std::vector<Candidate> Climb(const std::filesystem::path& resources, const std::vector<Candidate>& starts,
                             const std::set<std::string>& forms, const ClimbPlan& plan, std::uint64_t seed,
                             std::ostream& progress);

}  // namespace pellora::levels
