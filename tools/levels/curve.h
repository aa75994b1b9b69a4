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

// What keeps a level a puzzle a person reads on a phone, group by group: a small board, few
// balls (the player's among them), and real decisions on the way to the win.
struct GroupRules {
  int columns = 0;
  int rows = 0;
  int fewestBalls = 1;
  int mostBalls = 0;
  // Boards of the hints' line where two or more swipes keep a win possible.
  int decisions = 0;
};
GroupRules RulesFor(int number);

// The first levels after the lessons, a gentle ramp from them.
constexpr int RampEnd = 15;
constexpr std::size_t MaxSwipes = 25;
// Tiles with two tracks (a straight and a turn, or a crossing) are the hardest to read.
constexpr double MaxJunctionShare = 0.25;
// Swipes of the hints made where only one swipe changes the board without losing.
constexpr double MaxForcedShare = 0.40;
// Swipes a player can go on inside a trap before every line of play ends.
constexpr int MaxTrapDepth = 4;
constexpr long MaxShortestSolutions = 3;
// Mistakes: each level at most this many times the one before, and a level easier than the one
// before at least once in every run of this many.
constexpr double MaxRise = 1.6;
constexpr int RestEvery = 6;
// The mistakes of the last level before these rules, which the last level now must reach.
constexpr double FormerHardest = 4.04;

// A level with its measures, as the curve judges it.
struct CurveLevel {
  int number = 0;
  LevelSpec level;
  Assessment assessment;
};

// The share of a level's tiles that carry two tracks.
double JunctionShare(const LevelSpec& level);

// What the board asks of any level in place `number`, alone: a complete search with no endless
// or unmodelled move, hints that are a shortest solution, every tile of use, one track network;
// past the lessons the rules of its group too. Empty when it meets them all.
std::vector<std::string> LevelFaults(const CurveLevel& level);

// How far a level past the lessons is from the puzzle rules of its place, counted in what would
// have to change: tiles with two tracks, balls, decisions, forced swipes, trap swipes and
// solutions too many or too few. 0 when it meets them; a search climbs down it.
int Shortfall(const CurveLevel& level);

// The same for all fifty in order, and what they ask together: no two alike up to rotation and
// mirroring, and mistakes that rise group by group, step by step, with rests.
std::vector<std::string> CurveFaults(const std::vector<CurveLevel>& levels);

// The median mistakes of each group of ten, the lessons first.
std::vector<double> GroupMedians(const std::vector<CurveLevel>& levels);

}  // namespace pellora::levels
