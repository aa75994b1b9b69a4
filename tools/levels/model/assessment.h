#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levels/level_spec.h"
#include "tools/levels/model/effort.h"
#include "tools/levels/model/mistakes.h"
#include "tools/levels/model/solution_shape.h"
#include "tools/levels/model/state_graph.h"
#include "tools/levels/model/traps.h"
#include "tools/levels/solution.h"

namespace pellora::levels {

// Everything the level table and the level generator ask of a board, from the rules model.
struct Assessment {
  Solution solution;
  Effort effort;
  Mistakes mistakes;
  // The level's own hints as a line of play, and the traps beside it.
  SolutionShape hintLine;
  TrapShape traps;
  long shortestCount = 0;
  int removableBalls = 0;
  // Balls that do not matter (idle_balls.h).
  std::vector<int> idleBalls;
  // Swipes of the shortest solution that strike a ball.
  int pushes = 0;
  // The level's own hints win, and take no more swipes than the shortest solution.
  bool hintsShortest = false;
  // Tiles that no swipe from any board reached rolls a ball over.
  int strayTiles = 0;
  // Tiles where two tracks cross, and where a turn leaves a straight.
  int crossings = 0;
  int junctions = 0;
};

struct AssessLimits {
  int maxStates = 200000;
  // The costlier measures, which a search that only ranks boards can leave out.
  bool effort = true;
  bool idleBalls = true;
  bool mistakes = true;
  bool removableBalls = true;
};

// Nullopt, with `error` saying why, for a board the model cannot hold.
std::optional<Assessment> Assess(const LevelSpec& level, std::string& error, const AssessLimits& limits = {});

// Swipes of `swipes`, played from the start, that strike a ball.
int Pushes(const BoardModel& model, const std::vector<Direction>& swipes);

// The tiles any move of the search rolls a ball over, one bit each.
std::uint64_t TilesRolled(const StateGraph& graph);

// Columns and rows of tiles the board spans.
int Columns(const LevelSpec& level);
int Rows(const LevelSpec& level);

}  // namespace pellora::levels
