#include "tools/levels/generator.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace pellora::levels {
namespace {

constexpr std::array<Edge, 4> Edges = {Edge::Up, Edge::Down, Edge::Left, Edge::Right};

Edge Opposite(Edge e) {
  switch (e) {
    case Edge::Up:
      return Edge::Down;
    case Edge::Down:
      return Edge::Up;
    case Edge::Left:
      return Edge::Right;
    case Edge::Right:
      return Edge::Left;
  }
  return e;
}

std::pair<int, int> Across(int x, int z, Edge e) {
  switch (e) {
    case Edge::Up:
      return {x, z + 1};
    case Edge::Down:
      return {x, z - 1};
    case Edge::Left:
      return {x - 1, z};
    case Edge::Right:
      return {x + 1, z};
  }
  return {x, z};
}

using Cell = std::pair<int, int>;

template <typename T>
bool Contains(const std::vector<T>& items, const T& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

std::vector<GridPoint> RestingPoints(const LevelSpec& level) {
  std::vector<GridPoint> ends;
  for (const TileSpec& tile : level.tiles) {
    for (const SegmentSpec& s : tile.segments) {
      for (const Edge e : {s.a, s.b}) {
        const GridPoint p = EdgeMidpoint(tile.x, tile.z, e);
        if (!Contains(ends, p)) ends.push_back(p);
      }
    }
  }
  return ends;
}

std::vector<GridPoint> HoleSites(const LevelSpec& level) {
  std::vector<GridPoint> centres;
  for (const TileSpec& tile : level.tiles) {
    // A turn's arc passes close to the centre, so a hole there would catch balls turning.
    if (std::all_of(tile.segments.begin(), tile.segments.end(), IsStraight)) centres.push_back({2 * tile.x, 2 * tile.z});
  }
  return centres;
}

LevelSpec Generator::Vary(const LevelSpec& level, const GeneratorShape& shape) {
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); };
  LevelSpec varied = level;
  varied.hints.clear();
  std::vector<GridPoint> freeEnds;
  for (const GridPoint& p : RestingPoints(level)) {
    if (!Contains(level.balls, p)) freeEnds.push_back(p);
  }
  std::vector<GridPoint> freeSites;
  for (const GridPoint& p : HoleSites(level)) {
    if (!Contains(level.holes, p)) freeSites.push_back(p);
  }
  const bool roomForBall = !freeEnds.empty() && static_cast<int>(varied.balls.size()) < shape.balls;
  const bool roomForHole = !freeSites.empty() && static_cast<int>(varied.holes.size()) < shape.holes;
  switch (pick(4)) {
    case 0:
      if (roomForBall) {
        varied.balls.push_back(freeEnds[pick(freeEnds.size())]);
        break;
      }
      [[fallthrough]];
    case 1:
      if (!freeEnds.empty()) varied.balls[pick(varied.balls.size())] = freeEnds[pick(freeEnds.size())];
      break;
    case 2:
      if (roomForHole) {
        varied.holes.push_back(freeSites[pick(freeSites.size())]);
        break;
      }
      [[fallthrough]];
    default:
      if (!freeSites.empty() && !varied.holes.empty()) varied.holes[pick(varied.holes.size())] = freeSites[pick(freeSites.size())];
      break;
  }
  return varied;
}

LevelSpec Generator::Next(const GeneratorShape& shape) {
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); };

  std::set<Cell> cells;
  for (int x = 0; x < shape.columns; ++x) {
    for (int z = 0; z < shape.rows; ++z) {
      if (chance(random_) >= shape.gapChance) cells.insert({x, z});
    }
  }
  // Open edges of each cell, as bits by edge; a join opens the edge on both sides.
  std::map<Cell, int> open;
  const auto setOpen = [&](Cell c, Edge e) {
    open[c] |= 1 << static_cast<int>(e);
    const Cell n = Across(c.first, c.second, e);
    if (cells.count(n) != 0) open[n] |= 1 << static_cast<int>(Opposite(e));
  };
  for (const Cell& c : cells) {
    open.emplace(c, 0);
    for (const Edge e : {Edge::Up, Edge::Right}) {
      const Cell n = Across(c.first, c.second, e);
      const bool neighbour = cells.count(n) != 0;
      if (chance(random_) < (neighbour ? shape.joinChance : shape.stubChance)) setOpen(c, e);
    }
    for (const Edge e : {Edge::Down, Edge::Left}) {
      if (cells.count(Across(c.first, c.second, e)) == 0 && chance(random_) < shape.stubChance) setOpen(c, e);
    }
  }
  // A track needs two ends: a cell with one open edge gets another.
  for (bool changed = true; changed;) {
    changed = false;
    for (const Cell& c : cells) {
      int bits = open[c];
      if (__builtin_popcount(static_cast<unsigned>(bits)) != 1) continue;
      std::vector<Edge> closed;
      for (const Edge e : Edges) {
        if ((bits & (1 << static_cast<int>(e))) == 0) closed.push_back(e);
      }
      setOpen(c, closed[pick(closed.size())]);
      changed = true;
    }
  }

  // The tiles, and the largest joined group of them.
  std::map<Cell, TileSpec> tiles;
  for (const Cell& c : cells) {
    const int bits = open[c];
    std::vector<Edge> edges;
    for (const Edge e : Edges) {
      if (bits & (1 << static_cast<int>(e))) edges.push_back(e);
    }
    if (edges.size() < 2) continue;
    TileSpec tile{c.first, c.second, {}};
    if (edges.size() == 2) {
      tile.segments.push_back({edges[0], edges[1]});
    } else if (edges.size() == 4) {
      tile.segments = {{Edge::Down, Edge::Up}, {Edge::Left, Edge::Right}};
    } else {
      // Three edges: a straight across the two opposite ones and a turn from the third.
      Edge lone = edges[0];
      for (const Edge e : edges) {
        if (std::find(edges.begin(), edges.end(), Opposite(e)) == edges.end()) lone = e;
      }
      const bool vertical = lone == Edge::Left || lone == Edge::Right;
      const SegmentSpec straight = vertical ? SegmentSpec{Edge::Down, Edge::Up} : SegmentSpec{Edge::Left, Edge::Right};
      const Edge bend = chance(random_) < 0.5 ? straight.a : straight.b;
      tile.segments = {straight, {lone, bend}};
    }
    tiles.emplace(c, tile);
  }
  std::set<Cell> best;
  std::set<Cell> visited;
  for (const auto& [start, tile] : tiles) {
    if (visited.count(start) != 0) continue;
    std::set<Cell> group;
    std::vector<Cell> todo{start};
    while (!todo.empty()) {
      const Cell c = todo.back();
      todo.pop_back();
      if (!group.insert(c).second) continue;
      visited.insert(c);
      for (const Edge e : Edges) {
        const Cell n = Across(c.first, c.second, e);
        if ((open[c] & (1 << static_cast<int>(e))) && tiles.count(n) != 0) todo.push_back(n);
      }
    }
    if (group.size() > best.size()) best = group;
  }

  LevelSpec level;
  for (const Cell& c : best) level.tiles.push_back(tiles[c]);
  std::vector<GridPoint> ends = RestingPoints(level);
  std::vector<GridPoint> centres = HoleSites(level);
  for (int i = 0; i < shape.holes && !centres.empty(); ++i) {
    const std::size_t at = pick(centres.size());
    level.holes.push_back(centres[at]);
    centres.erase(centres.begin() + static_cast<std::ptrdiff_t>(at));
  }
  for (int i = 0; i < shape.balls && !ends.empty(); ++i) {
    const std::size_t at = pick(ends.size());
    level.balls.push_back(ends[at]);
    ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return level;
}

}  // namespace pellora::levels
