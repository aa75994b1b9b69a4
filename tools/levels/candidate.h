#pragma once

#include <optional>
#include <string>

#include "tools/levels/level_spec.h"
#include "tools/levels/solver.h"

namespace pellora::levels {

// A winnable board the generator may ship, with what the solver found in it.
struct Candidate {
  LevelSpec level;
  Solution solution;
  // The climb that found it; -1 for a board found at random.
  int climb = -1;

  // Harder sorts later: a longer solution, and a larger search to find it in.
  double Difficulty() const;
  // A wrong push loses the level there.
  bool HasTraps() const { return solution.losingCount > 0; }
};

// One line of text and back, for a climb run in a process of its own. The solution keeps its
// swipes (the level's hints) and counts, not its lists of losing moves.
std::string CandidateLine(const Candidate& candidate);
std::optional<Candidate> ParseCandidate(const std::string& line);

}  // namespace pellora::levels
