#pragma once

#include <string>
#include <vector>

#include "platform/core/direction.h"

namespace pellora::levels {

// A tile edge by the direction that leaves the tile through it: Up is the +Z edge.
using Edge = Direction;

// A segment joining two edges of its tile: opposite edges make a straight, adjacent ones a turn.
struct SegmentSpec {
  Edge a = Edge::Down;
  Edge b = Edge::Up;
  bool operator==(const SegmentSpec&) const = default;
};

struct TileSpec {
  int x = 0;
  int z = 0;
  std::vector<SegmentSpec> segments;
};

// A point of the half-unit grid: tile centres have both coordinates even, edge midpoints one odd.
struct GridPoint {
  int x2 = 0;
  int z2 = 0;
  bool operator==(const GridPoint&) const = default;
  auto operator<=>(const GridPoint&) const = default;
};

// A level as the generator and the hand-made lessons describe it, before it becomes a template.
struct LevelSpec {
  std::vector<TileSpec> tiles;
  // The first ball is the player's.
  std::vector<GridPoint> balls;
  // Centres of tiles.
  std::vector<GridPoint> holes;
  std::vector<Direction> hints;
  std::string teaches;
  // Its first swipe is shown for free the first time it is played.
  bool lesson = false;
  // A lesson's idea in the game's own words, one line over the board while the lesson is new.
  std::string caption = {};
  // A lesson whose idea is a loss: the swipes that lose, played for the player to see first.
  std::vector<Direction> lossDemo = {};
};

GridPoint EdgeMidpoint(int x, int z, Edge edge);
Edge Opposite(Edge edge);
bool IsStraight(const SegmentSpec& segment);

// The level template, in the format of docs/level-format.md.
std::string LevelJson(const LevelSpec& level, int number);

// The same for every rotation and mirror image of the board, and for any shift of it; bytes, for
// telling boards apart, not for reading.
std::string CanonicalForm(const LevelSpec& level);

}  // namespace pellora::levels
