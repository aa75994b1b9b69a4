#include "tools/levels/generator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

namespace pellora::levels {
namespace {

constexpr std::array<Edge, 4> Edges = {Edge::Up, Edge::Down, Edge::Left, Edge::Right};

using Cell = std::pair<int, int>;

Cell Across(Cell c, Edge e) {
  switch (e) {
    case Edge::Up:
      return {c.first, c.second + 1};
    case Edge::Down:
      return {c.first, c.second - 1};
    case Edge::Left:
      return {c.first - 1, c.second};
    case Edge::Right:
      return {c.first + 1, c.second};
  }
  return c;
}

int Bit(Edge e) { return 1 << static_cast<int>(e); }
int EdgeCount(int bits) { return __builtin_popcount(static_cast<unsigned>(bits)); }

// A tile by the edges its tracks leave through. Three edges make a straight across the two
// opposite ones and a turn from the third, which bends to the straight's first or second end.
struct Piece {
  int open = 0;
  bool bendFirst = false;
};
using Layout = std::map<Cell, Piece>;

TileSpec TileOf(Cell c, const Piece& piece) {
  std::vector<Edge> edges;
  for (const Edge e : Edges) {
    if (piece.open & Bit(e)) edges.push_back(e);
  }
  TileSpec tile{c.first, c.second, {}};
  if (edges.size() == 2) {
    tile.segments.push_back({edges[0], edges[1]});
  } else if (edges.size() == 4) {
    tile.segments = {{Edge::Down, Edge::Up}, {Edge::Left, Edge::Right}};
  } else if (edges.size() == 3) {
    Edge lone = edges[0];
    for (const Edge e : edges) {
      if ((piece.open & Bit(Opposite(e))) == 0) lone = e;
    }
    const bool vertical = lone == Edge::Left || lone == Edge::Right;
    const SegmentSpec straight = vertical ? SegmentSpec{Edge::Down, Edge::Up} : SegmentSpec{Edge::Left, Edge::Right};
    tile.segments = {straight, {lone, piece.bendFirst ? straight.a : straight.b}};
  }
  return tile;
}

Layout LayoutOf(const LevelSpec& level) {
  Layout layout;
  for (const TileSpec& tile : level.tiles) {
    Piece piece;
    for (const SegmentSpec& s : tile.segments) piece.open |= Bit(s.a) | Bit(s.b);
    if (tile.segments.size() == 2 && !IsStraight(tile.segments[1])) {
      const SegmentSpec& turn = tile.segments[1];
      piece.bendFirst = turn.b == tile.segments[0].a;
    }
    layout[{tile.x, tile.z}] = piece;
  }
  return layout;
}

// Every tile has two to four ends, a track that reaches a neighbouring tile meets one of its
// ends, and every tile can be reached from every other along the tracks.
bool Sound(const Layout& layout) {
  if (layout.empty()) return false;
  for (const auto& [c, piece] : layout) {
    if (EdgeCount(piece.open) < 2) return false;
    for (const Edge e : Edges) {
      const auto n = layout.find(Across(c, e));
      if (n == layout.end()) continue;
      if (((piece.open & Bit(e)) != 0) != ((n->second.open & Bit(Opposite(e))) != 0)) return false;
    }
  }
  std::set<Cell> reached;
  std::vector<Cell> todo{layout.begin()->first};
  while (!todo.empty()) {
    const Cell c = todo.back();
    todo.pop_back();
    if (!reached.insert(c).second) continue;
    for (const Edge e : Edges) {
      if ((layout.at(c).open & Bit(e)) != 0 && layout.count(Across(c, e)) != 0) todo.push_back(Across(c, e));
    }
  }
  return reached.size() == layout.size();
}

bool Inside(Cell c, const GeneratorShape& shape) {
  return c.first >= 0 && c.second >= 0 && c.first < shape.columns && c.second < shape.rows;
}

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
    if (std::all_of(tile.segments.begin(), tile.segments.end(), IsStraight))
      centres.push_back({2 * tile.x, 2 * tile.z});
  }
  return centres;
}

std::optional<LevelSpec> KeepTiles(const LevelSpec& level, std::uint64_t kept) {
  LevelSpec trimmed = level;
  trimmed.tiles.clear();
  for (std::size_t i = 0; i < level.tiles.size() && i < 64; ++i) {
    if ((kept >> i) & 1u) trimmed.tiles.push_back(level.tiles[i]);
  }
  if (!Sound(LayoutOf(trimmed))) return std::nullopt;
  const std::vector<GridPoint> ends = RestingPoints(trimmed);
  const std::vector<GridPoint> sites = HoleSites(trimmed);
  const auto gone = [](const std::vector<GridPoint>& places) {
    return [&places](const GridPoint& p) { return !Contains(places, p); };
  };
  if (trimmed.balls.empty() || !Contains(ends, trimmed.balls.front())) return std::nullopt;
  trimmed.balls.erase(std::remove_if(trimmed.balls.begin(), trimmed.balls.end(), gone(ends)), trimmed.balls.end());
  trimmed.holes.erase(std::remove_if(trimmed.holes.begin(), trimmed.holes.end(), gone(sites)), trimmed.holes.end());
  return trimmed;
}

bool OneNetwork(const LevelSpec& level) { return Sound(LayoutOf(level)); }

std::string TrackForm(const LevelSpec& level) {
  LevelSpec tracks;
  tracks.tiles = level.tiles;
  return CanonicalForm(tracks);
}

std::size_t Generator::Pick(std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

bool Generator::VaryTracks(LevelSpec& level, const GeneratorShape& shape) {
  Layout layout = LayoutOf(level);
  std::vector<Cell> cells;
  for (const auto& [c, piece] : layout) cells.push_back(c);
  const Cell c = cells[Pick(cells.size())];
  const Edge e = Edges[Pick(Edges.size())];
  const Cell n = Across(c, e);
  Piece& piece = layout[c];
  const bool neighbour = layout.count(n) != 0;
  switch (Pick(6)) {
    case 0:
      // A join between two tiles made or cut: a loop closed or opened, a branch added or taken.
      if (!neighbour) return false;
      piece.open ^= Bit(e);
      layout[n].open ^= Bit(Opposite(e));
      break;
    case 1: {
      // A tile grown into an empty place, its track going on to a tile beyond or ending there.
      if (neighbour || !Inside(n, shape)) return false;
      std::vector<Edge> onwards;
      for (const Edge f : Edges) {
        if (f != Opposite(e)) onwards.push_back(f);
      }
      const Edge f = onwards[Pick(onwards.size())];
      piece.open |= Bit(e);
      Piece grown{Bit(Opposite(e)) | Bit(f), Pick(2) == 0};
      if (const auto beyond = layout.find(Across(n, f)); beyond != layout.end())
        beyond->second.open |= Bit(Opposite(f));
      layout[n] = grown;
      break;
    }
    case 2:
      // A tile taken away: the tracks that led to it now end there.
      layout.erase(c);
      break;
    case 3:
      // A track end toward an empty place opened or closed: a dead end that stops a ball, or
      // over which a struck ball slips off.
      if (neighbour) return false;
      piece.open ^= Bit(e);
      break;
    default:
      // A junction's turn bent to the straight's other end.
      if (EdgeCount(piece.open) != 3) return false;
      piece.bendFirst = !piece.bendFirst;
      break;
  }
  if (!Sound(layout)) return false;

  LevelSpec varied = level;
  varied.tiles.clear();
  for (const auto& [cell, p] : layout) varied.tiles.push_back(TileOf(cell, p));
  // Balls and holes the new tracks no longer carry go to free places that they do.
  const auto settle = [&](std::vector<GridPoint>& items, const std::vector<GridPoint>& places) {
    std::vector<GridPoint> kept;
    for (const GridPoint& p : items) {
      if (Contains(places, p) && !Contains(kept, p)) kept.push_back(p);
    }
    std::vector<GridPoint> free;
    for (const GridPoint& p : places) {
      if (!Contains(kept, p)) free.push_back(p);
    }
    for (GridPoint& p : items) {
      if (Contains(places, p) && std::count(items.begin(), items.end(), p) == 1) continue;
      if (free.empty()) return false;
      const std::size_t at = Pick(free.size());
      p = free[at];
      free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return true;
  };
  if (!settle(varied.balls, RestingPoints(varied)) || !settle(varied.holes, HoleSites(varied))) return false;
  level = std::move(varied);
  return true;
}

void Generator::VaryPieces(LevelSpec& level, const GeneratorShape& shape) {
  std::vector<GridPoint> freeEnds;
  for (const GridPoint& p : RestingPoints(level)) {
    if (!Contains(level.balls, p)) freeEnds.push_back(p);
  }
  std::vector<GridPoint> freeSites;
  for (const GridPoint& p : HoleSites(level)) {
    if (!Contains(level.holes, p)) freeSites.push_back(p);
  }
  const bool roomForBall = !freeEnds.empty() && static_cast<int>(level.balls.size()) < shape.balls;
  const bool roomForHole = !freeSites.empty() && static_cast<int>(level.holes.size()) < shape.holes;
  // A place of `free` next to `at`: on a tile it touches, for a ball; on a neighbouring tile, for a hole.
  const auto near = [&](const std::vector<GridPoint>& free, GridPoint at) -> std::optional<GridPoint> {
    std::vector<GridPoint> close;
    for (const GridPoint& p : free) {
      if (std::abs(p.x2 - at.x2) + std::abs(p.z2 - at.z2) <= 2) close.push_back(p);
    }
    if (close.empty()) return std::nullopt;
    return close[Pick(close.size())];
  };
  switch (Pick(12)) {
    case 8:
    case 9: {
      // A ball a step along: a change that more often keeps the board winnable.
      GridPoint& ball = level.balls[Pick(level.balls.size())];
      if (const std::optional<GridPoint> to = near(freeEnds, ball)) ball = *to;
      break;
    }
    case 10:
    case 11: {
      if (level.holes.empty()) break;
      GridPoint& hole = level.holes[Pick(level.holes.size())];
      if (const std::optional<GridPoint> to = near(freeSites, hole)) hole = *to;
      break;
    }
    case 0:
      if (roomForBall) {
        level.balls.push_back(freeEnds[Pick(freeEnds.size())]);
        break;
      }
      [[fallthrough]];
    case 1:
      if (!freeEnds.empty()) level.balls[Pick(level.balls.size())] = freeEnds[Pick(freeEnds.size())];
      break;
    case 2:
      // Another ball becomes the player's.
      if (level.balls.size() > 1) std::swap(level.balls[0], level.balls[1 + Pick(level.balls.size() - 1)]);
      break;
    case 3:
      if (roomForHole) {
        level.holes.push_back(freeSites[Pick(freeSites.size())]);
        break;
      }
      [[fallthrough]];
    case 4:
      if (!freeSites.empty() && !level.holes.empty())
        level.holes[Pick(level.holes.size())] = freeSites[Pick(freeSites.size())];
      break;
    case 5:
      // A ball taken away, never the player's: a board is often as hard with fewer.
      if (level.balls.size() > 1) {
        level.balls.erase(level.balls.begin() + 1 + static_cast<std::ptrdiff_t>(Pick(level.balls.size() - 1)));
      }
      break;
    default:
      if (level.holes.size() > 1) {
        level.holes.erase(level.holes.begin() + static_cast<std::ptrdiff_t>(Pick(level.holes.size())));
      }
      break;
  }
}

LevelSpec Generator::Vary(const LevelSpec& level, const GeneratorShape& shape) {
  LevelSpec varied = level;
  varied.hints.clear();
  // Half the changes are to the tracks; one that would break them is tried again.
  if (Pick(4) != 0) {
    for (int attempt = 0; attempt < 16; ++attempt) {
      if (VaryTracks(varied, shape)) return varied;
    }
  }
  VaryPieces(varied, shape);
  return varied;
}

LevelSpec Generator::Next(const GeneratorShape& shape) {
  std::uniform_real_distribution<double> chance(0.0, 1.0);

  std::set<Cell> cells;
  for (int x = 0; x < shape.columns; ++x) {
    for (int z = 0; z < shape.rows; ++z) {
      if (chance(random_) >= shape.gapChance) cells.insert({x, z});
    }
  }
  // Open edges of each cell; a join opens the edge on both sides.
  std::map<Cell, int> open;
  const auto setOpen = [&](Cell c, Edge e) {
    open[c] |= Bit(e);
    const Cell n = Across(c, e);
    if (cells.count(n) != 0) open[n] |= Bit(Opposite(e));
  };
  for (const Cell& c : cells) {
    open.emplace(c, 0);
    for (const Edge e : {Edge::Up, Edge::Right}) {
      const bool neighbour = cells.count(Across(c, e)) != 0;
      if (chance(random_) < (neighbour ? shape.joinChance : shape.stubChance)) setOpen(c, e);
    }
    for (const Edge e : {Edge::Down, Edge::Left}) {
      if (cells.count(Across(c, e)) == 0 && chance(random_) < shape.stubChance) setOpen(c, e);
    }
  }
  // A track needs two ends: a cell with one open edge gets another.
  for (bool changed = true; changed;) {
    changed = false;
    for (const Cell& c : cells) {
      const int bits = open[c];
      if (EdgeCount(bits) != 1) continue;
      std::vector<Edge> closed;
      for (const Edge e : Edges) {
        if ((bits & Bit(e)) == 0) closed.push_back(e);
      }
      setOpen(c, closed[Pick(closed.size())]);
      changed = true;
    }
  }

  // The tiles, and the largest joined group of them.
  Layout all;
  for (const Cell& c : cells) {
    if (EdgeCount(open[c]) >= 2) all[c] = {open[c], chance(random_) < 0.5};
  }
  std::set<Cell> best;
  std::set<Cell> visited;
  for (const auto& [start, piece] : all) {
    if (visited.count(start) != 0) continue;
    std::set<Cell> group;
    std::vector<Cell> todo{start};
    while (!todo.empty()) {
      const Cell c = todo.back();
      todo.pop_back();
      if (!group.insert(c).second) continue;
      visited.insert(c);
      for (const Edge e : Edges) {
        if ((open[c] & Bit(e)) && all.count(Across(c, e)) != 0) todo.push_back(Across(c, e));
      }
    }
    if (group.size() > best.size()) best = group;
  }

  LevelSpec level;
  for (const Cell& c : best) level.tiles.push_back(TileOf(c, all[c]));
  std::vector<GridPoint> ends = RestingPoints(level);
  std::vector<GridPoint> centres = HoleSites(level);
  for (int i = 0; i < shape.holes && !centres.empty(); ++i) {
    const std::size_t at = Pick(centres.size());
    level.holes.push_back(centres[at]);
    centres.erase(centres.begin() + static_cast<std::ptrdiff_t>(at));
  }
  for (int i = 0; i < shape.balls && !ends.empty(); ++i) {
    const std::size_t at = Pick(ends.size());
    level.balls.push_back(ends[at]);
    ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return level;
}

}  // namespace pellora::levels
