/*
 * Stores a candidate as one line of space-separated numbers and reads it back. Writer and parser
 * walk the same fields in the same order, each list preceded by its length, so a change to one
 * needs the same change in the other.
 */
#include "tools/levels/candidate.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pellora::levels {
namespace {

constexpr int DirectionCount = 4;

void WritePoints(std::ostream& out, const std::vector<GridPoint>& points) {
  out << ' ' << points.size();
  for (const GridPoint& p : points) out << ' ' << p.x2 << ' ' << p.z2;
}

bool ReadDirection(std::istream& in, Direction& direction) {
  // Read as a plain int so that the range check comes before the cast to Direction.
  int value = -1;
  if (!(in >> value) || value < 0 || value >= DirectionCount) return false;
  direction = static_cast<Direction>(value);
  return true;
}

bool ReadPoints(std::istream& in, std::vector<GridPoint>& points) {
  std::size_t count = 0;
  if (!(in >> count)) return false;
  points.resize(count);
  for (GridPoint& p : points) {
    if (!(in >> p.x2 >> p.z2)) return false;
  }
  return true;
}

}  // namespace

double Candidate::Difficulty() const {
  // With 8 swipes and 1024 states this is 8 * (1 + 10) = 88. The max keeps the logarithm defined
  // at zero states, where the factor is 1.
  return static_cast<double>(solution.swipes.size()) * (1.0 + std::log2(static_cast<double>(std::max(solution.states, 1))));
}

std::string CandidateLine(const Candidate& candidate) {
  std::ostringstream out;
  const Solution& s = candidate.solution;
  out << candidate.climb << ' ' << s.states << ' ' << s.deadStates << ' ' << s.losingCount << ' ' << s.steps << ' '
      << candidate.level.tiles.size();
  for (const TileSpec& tile : candidate.level.tiles) {
    out << ' ' << tile.x << ' ' << tile.z << ' ' << tile.segments.size();
    for (const SegmentSpec& segment : tile.segments) {
      out << ' ' << static_cast<int>(segment.a) << ' ' << static_cast<int>(segment.b);
    }
  }
  WritePoints(out, candidate.level.balls);
  WritePoints(out, candidate.level.holes);
  out << ' ' << s.swipes.size();
  for (const Direction d : s.swipes) out << ' ' << static_cast<int>(d);
  return out.str();
}

// Gives nullopt at the first number that is missing or unreadable, or a direction outside 0 to 3.
// Text after the last swipe is not looked at.
std::optional<Candidate> ParseCandidate(const std::string& line) {
  std::istringstream in(line);
  Candidate c;
  Solution& s = c.solution;
  std::size_t tiles = 0;
  if (!(in >> c.climb >> s.states >> s.deadStates >> s.losingCount >> s.steps >> tiles)) return std::nullopt;
  c.level.tiles.resize(tiles);
  for (TileSpec& tile : c.level.tiles) {
    std::size_t segments = 0;
    if (!(in >> tile.x >> tile.z >> segments)) return std::nullopt;
    tile.segments.resize(segments);
    for (SegmentSpec& segment : tile.segments) {
      if (!ReadDirection(in, segment.a) || !ReadDirection(in, segment.b)) return std::nullopt;
    }
  }
  if (!ReadPoints(in, c.level.balls) || !ReadPoints(in, c.level.holes)) return std::nullopt;
  std::size_t swipes = 0;
  if (!(in >> swipes)) return std::nullopt;
  s.swipes.resize(swipes);
  for (Direction& d : s.swipes) {
    if (!ReadDirection(in, d)) return std::nullopt;
  }
  // The line carries neither this flag nor the hints, so both are set here, the hints as a copy of
  // the swipes.
  s.solvable = true;
  c.level.hints = s.swipes;
  return c;
}

}  // namespace pellora::levels
