#pragma once

#include <cstdint>

#include "tools/levels/model/state_graph.h"

namespace pellora::levels {

// How hard a person finds a level, estimated by a simulated player who does not plan ahead:
// from each board it picks a swipe at random, preferring the ones that look like progress (a
// ball into a hole, a board not seen yet, the winning roll when it is there to see) and shunning
// boards it has been on many times. It undoes a swipe that loses and does not repeat it from that
// board, nor goes back to a board from which it knows nothing but losses and such boards; when
// many swipes in a row show it nothing new it starts the level again, remembering what it saw.
// Effort is the swipes it takes to win, losing ones included, averaged over seeded runs. A board
// of forced moves costs about its length; traps, dead ends and many choices that look alike cost
// far more, which the shortest solution and the boards reached do not tell.
struct EffortOptions {
  int runs = 200;
  // A run that has not won by then counts as this many swipes.
  int maxSwipes = 200000;
  std::uint64_t seed = 1;
};

struct Effort {
  double mean = 0.0;
  double median = 0.0;
  // Runs that reached maxSwipes without winning.
  int unfinished = 0;
};

// From a complete search (Explore) of a winnable board.
Effort MeasureEffort(const StateGraph& graph, const EffortOptions& options = {});

}  // namespace pellora::levels
