#pragma once

#include <cstdint>

#include "tools/levels/model/state_graph.h"

namespace pellora::levels {

// How hard a person finds a level, as the mistakes of a simulated player who looks two swipes
// ahead. It takes a win it can see; it passes by a swipe that loses at once, and one after
// which every swipe it can see loses, changes nothing or leads to a board it has learnt is
// doomed; of the rest it prefers one that sets up the win, then one that fills a hole, and picks
// at random among equals. It does not swipe back to a board of its own line of play. Where no
// swipe is left it undoes, and remembers the board as doomed. A mistake is a swipe from a board
// that can still be won into one that cannot: the traps it could not see coming. Averaged over
// seeded runs, so the same on every machine.
struct MistakeOptions {
  int runs = 200;
  std::uint64_t seed = 1;
};

struct Mistakes {
  double mean = 0.0;
  // The most one run made.
  int most = 0;
};

// From a complete search (Explore) of a winnable board.
Mistakes MeasureMistakes(const StateGraph& graph, const MistakeOptions& options = {});

}  // namespace pellora::levels
