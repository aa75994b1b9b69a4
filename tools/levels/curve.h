#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/levels/level_spec.h"
#include "tools/levels/model/assessment.h"

namespace pellora::levels {

constexpr int LevelCount = 50;
// The first levels are lessons made by hand, one idea each.
constexpr int LessonCount = 10;
constexpr int GroupSize = 10;

// What every level past the lessons asks at least, group by group, and the last of all.
struct Floor {
  std::size_t swipes = 0;
  int boards = 0;
};
Floor FloorFor(int number);

// What keeps a board readable on a phone and not a maze.
constexpr int MaxColumns = 6;
constexpr int MaxRows = 9;
constexpr int MaxHoles = 10;
// Balls besides the player's beyond one a hole.
constexpr int MaxSpareBalls = 3;
constexpr std::size_t MaxSwipes = 25;
// Of the shortest solution's swipes, at least one in this many strikes a ball.
constexpr int SwipesPerPush = 3;

// A level with its measures, as the curve judges it.
struct CurveLevel {
  int number = 0;
  LevelSpec level;
  Assessment assessment;
};

// What the board asks of any level in place `number`, alone: the rules of its group, the size
// and the counts, a complete search with no endless or unmodelled move, hints that are a
// shortest solution, every ball and every tile of use. Empty when it meets them all.
std::vector<std::string> LevelFaults(const CurveLevel& level);

// The same for all fifty in order, and what they ask together: no two alike up to rotation and
// mirroring, and an effort that rises, each group's median above the one before and no level
// below the median of the group two before.
std::vector<std::string> CurveFaults(const std::vector<CurveLevel>& levels);

// The median effort of each group of ten, the lessons first.
std::vector<double> GroupMedians(const std::vector<CurveLevel>& levels);

}  // namespace pellora::levels
