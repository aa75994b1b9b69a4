#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/solver.h"

namespace pellora::levels {

// One level as the table shows it.
struct LevelReport {
  int number = 0;
  bool loaded = false;
  std::string error;
  int columns = 0;
  int rows = 0;
  int balls = 0;
  int holes = 0;
  // Tiles where two tracks cross, and where a turn joins a straight.
  int crossings = 0;
  int junctions = 0;
  std::vector<Direction> hints;
  Solution solution;
  // The stored hints win and are no longer than the shortest solution.
  bool hintsShortest = false;
};

// Loads and solves level `number` in a rig of its own.
LevelReport SolveLevel(const std::filesystem::path& resources, int number, const SolveLimits& limits = {});

// What a level teaches, as the table says it: the lesson's own words for the first levels,
// else what the search found in it.
std::string Teaches(const LevelReport& report);

// docs/levels.md.
std::string LevelsTable(const std::vector<LevelReport>& reports);

}  // namespace pellora::levels
