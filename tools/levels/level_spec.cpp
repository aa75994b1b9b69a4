#include "tools/levels/level_spec.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace pellora::levels {
namespace {

int Bit(Edge edge) { return 1 << static_cast<int>(edge); }

// The turn tile as shipped joins the -Z and +X edges; each further 90 degrees about Y turns it
// a quarter clockwise seen from above.
int TurnRotation(const SegmentSpec& turn) {
  const int edges = Bit(turn.a) | Bit(turn.b);
  if (edges == (Bit(Edge::Down) | Bit(Edge::Right))) return 0;
  if (edges == (Bit(Edge::Left) | Bit(Edge::Down))) return 90;
  if (edges == (Bit(Edge::Up) | Bit(Edge::Left))) return 180;
  return 270;
}

std::string Position(double x, double z) {
  std::ostringstream out;
  out << '[' << x << ", 0, " << z << ']';
  return out.str();
}

std::string Rotation(int degrees) {
  return degrees == 0 ? "" : ", \"rotation\": [0, " + std::to_string(degrees) + ", 0]";
}

std::string Included(const std::string& name, const std::string& position, int degrees) {
  return "    { \"template\": \"Board/" + name + "\", \"position\": " + position + Rotation(degrees) + " }";
}

// A tile of a straight and a turn: turned so that the turn is the shipped one, with the
// straight along Z or X of the turned frame.
std::string Junction(const std::string& at, const SegmentSpec& straight, const SegmentSpec& turn) {
  const int degrees = TurnRotation(turn);
  const bool alongZ = straight.a == Edge::Up || straight.a == Edge::Down;
  // A quarter turn swaps the axes.
  const bool localZ = alongZ == (degrees % 180 == 0);
  return Included(localZ ? "Tile_Junction_Z" : "Tile_Junction_X", at, degrees);
}

std::string TileJson(const TileSpec& tile) {
  const std::string at = Position(tile.x, tile.z);
  std::vector<SegmentSpec> straights;
  std::vector<SegmentSpec> turns;
  for (const SegmentSpec& s : tile.segments) (IsStraight(s) ? straights : turns).push_back(s);
  if (turns.empty() && straights.size() == 2) return Included("Tile_Cross", at, 0);
  if (turns.empty())
    return Included("Tile_Straight", at, straights[0].a == Edge::Up || straights[0].a == Edge::Down ? 0 : 90);
  if (straights.empty()) return Included("Tile_Turn", at, TurnRotation(turns[0]));
  return Junction(at, straights[0], turns[0]);
}

// One of the eight symmetries of the square applied to a half-grid point and to an edge.
GridPoint Map(GridPoint p, int symmetry) {
  int x = p.x2;
  int z = p.z2;
  if (symmetry & 4) x = -x;
  for (int r = 0; r < (symmetry & 3); ++r) {
    const int t = x;
    x = z;
    z = -t;
  }
  return {x, z};
}

}  // namespace

GridPoint EdgeMidpoint(int x, int z, Edge edge) {
  switch (edge) {
    case Edge::Up:
      return {2 * x, 2 * z + 1};
    case Edge::Down:
      return {2 * x, 2 * z - 1};
    case Edge::Left:
      return {2 * x - 1, 2 * z};
    case Edge::Right:
      return {2 * x + 1, 2 * z};
  }
  return {};
}

Edge Opposite(Edge edge) {
  switch (edge) {
    case Edge::Up:
      return Edge::Down;
    case Edge::Down:
      return Edge::Up;
    case Edge::Left:
      return Edge::Right;
    case Edge::Right:
      return Edge::Left;
  }
  return edge;
}

bool IsStraight(const SegmentSpec& s) {
  const auto axis = [](Edge e) { return e == Edge::Up || e == Edge::Down; };
  return axis(s.a) == axis(s.b);
}

namespace {

std::string DirectionsJson(const std::vector<Direction>& directions) {
  std::string out;
  for (const Direction d : directions) {
    if (!out.empty()) out += ", ";
    out += '"';
    out += NameOf(d);
    out += '"';
  }
  return "[" + out + "]";
}

// Captions are plain words: a quote or a backslash in one is written escaped all the same.
std::string StringJson(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string LessonJson(const LevelSpec& level) {
  if (!level.lesson) return "";
  std::string out = ", \"lesson\": true";
  if (!level.caption.empty()) out += ", \"caption\": " + StringJson(level.caption);
  if (!level.lossDemo.empty()) out += ", \"lossDemo\": " + DirectionsJson(level.lossDemo);
  return out;
}

}  // namespace

std::string LevelJson(const LevelSpec& level, int number) {
  std::string out = "{\n  \"name\": \"Level_" + std::to_string(number) +
                    "\",\n  \"components\": [{ \"type\": \"Level\", \"hintDir\": " + DirectionsJson(level.hints) +
                    LessonJson(level) + " }],\n  \"children\": [\n";
  std::vector<std::string> children;
  for (const TileSpec& tile : level.tiles) children.push_back(TileJson(tile));
  for (std::size_t i = 0; i < level.balls.size(); ++i) {
    children.push_back(
        Included(i == 0 ? "PlayerBall" : "Ball", Position(level.balls[i].x2 / 2.0, level.balls[i].z2 / 2.0), 0));
  }
  for (const GridPoint& hole : level.holes)
    children.push_back(Included("Hole", Position(hole.x2 / 2.0, hole.z2 / 2.0), 0));
  for (std::size_t i = 0; i < children.size(); ++i) out += children[i] + (i + 1 < children.size() ? ",\n" : "\n");
  return out + "  ]\n}\n";
}

std::string CanonicalForm(const LevelSpec& level) {
  // Each symmetry's board as a list of numbers: every segment as its two ends, sorted; the
  // player ball; the other balls and the holes, sorted; shifted by whole tiles so that the lowest
  // corner is at the origin. The least list of the eight is the form.
  const auto pack = [](GridPoint p, int minX, int minZ) {
    return static_cast<std::uint32_t>(p.x2 - minX) << 16 | static_cast<std::uint32_t>(p.z2 - minZ);
  };
  constexpr std::uint32_t Mark = ~0u;
  std::vector<std::uint32_t> best;
  std::vector<std::pair<GridPoint, GridPoint>> segments;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ends;
  std::vector<std::uint32_t> form;
  std::vector<std::uint32_t> sorted;
  for (int symmetry = 0; symmetry < 8; ++symmetry) {
    segments.clear();
    int minX = INT_MAX;
    int minZ = INT_MAX;
    for (const TileSpec& tile : level.tiles) {
      for (const SegmentSpec& s : tile.segments) {
        const GridPoint a = Map(EdgeMidpoint(tile.x, tile.z, s.a), symmetry);
        const GridPoint b = Map(EdgeMidpoint(tile.x, tile.z, s.b), symmetry);
        segments.emplace_back(a, b);
        minX = std::min({minX, a.x2, b.x2});
        minZ = std::min({minZ, a.z2, b.z2});
      }
    }
    if (segments.empty()) minX = minZ = 0;
    // Down to even numbers, so that a shift is by whole tiles.
    minX -= ((minX % 2) + 2) % 2;
    minZ -= ((minZ % 2) + 2) % 2;
    ends.clear();
    for (const auto& [a, b] : segments) {
      const std::uint32_t pa = pack(a, minX, minZ);
      const std::uint32_t pb = pack(b, minX, minZ);
      ends.emplace_back(std::min(pa, pb), std::max(pa, pb));
    }
    std::sort(ends.begin(), ends.end());
    form.clear();
    for (const auto& [a, b] : ends) {
      form.push_back(a);
      form.push_back(b);
    }
    form.push_back(Mark);
    if (!level.balls.empty()) form.push_back(pack(Map(level.balls.front(), symmetry), minX, minZ));
    for (const std::vector<GridPoint>* pieces : {&level.balls, &level.holes}) {
      form.push_back(Mark);
      sorted.clear();
      for (std::size_t i = pieces == &level.balls ? 1 : 0; i < pieces->size(); ++i) {
        sorted.push_back(pack(Map((*pieces)[i], symmetry), minX, minZ));
      }
      std::sort(sorted.begin(), sorted.end());
      form.insert(form.end(), sorted.begin(), sorted.end());
    }
    if (best.empty() || form < best) best = form;
  }
  std::string bytes(best.size() * sizeof(std::uint32_t), '\0');
  std::memcpy(bytes.data(), best.data(), bytes.size());
  return bytes;
}

}  // namespace pellora::levels
