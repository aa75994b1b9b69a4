/*
 * Turns a level's JSON template back into tiles, balls, holes and hints. The components give the
 * hints, the caption and the lesson settings; each child then becomes a tile, a ball or a hole
 * according to its template or name. A tile's tracks start as edges of the unturned tile, are
 * turned by the child's rotation and are then put in one fixed order, so that the same junction
 * reads the same however it was turned. Helpers report bad input by throwing, and the public
 * function turns that into an error text and an empty result.
 */
#include "tools/levels/level_reader.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace pellora::levels {
namespace {

using nlohmann::json;

// A quarter turn about Y, as the tiles are turned: the -Z edge goes to -X.
Edge Turned(Edge edge, int degrees) {
  // Brings any multiple of 90, negative ones too, to 0 to 3 quarter turns: -90 gives -1, then 3,
  // which takes Down to Right; 450 gives 1.
  for (int r = 0; r < ((degrees / 90) % 4 + 4) % 4; ++r) {
    switch (edge) {
      case Edge::Down:
        edge = Edge::Left;
        break;
      case Edge::Left:
        edge = Edge::Up;
        break;
      case Edge::Up:
        edge = Edge::Right;
        break;
      case Edge::Right:
        edge = Edge::Down;
        break;
    }
  }
  return edge;
}

// Takes a point in the tile's own coordinates, with the centre at zero, and ignores its height.
// Exact comparison works because 0 and 0.5 have exact binary values.
Edge EdgeAt(const json& point) {
  const double x = point.at(0).get<double>();
  const double z = point.at(2).get<double>();
  if (x == 0.0 && z == -0.5) return Edge::Down;
  if (x == 0.0 && z == 0.5) return Edge::Up;
  if (x == -0.5 && z == 0.0) return Edge::Left;
  if (x == 0.5 && z == 0.0) return Edge::Right;
  throw std::runtime_error("a check point is not a tile edge's middle");
}

// Only the middle of the three angles, the one about Y, is read; a child without a rotation counts
// as unturned.
int Degrees(const json& child) {
  if (!child.contains("rotation")) return 0;
  const double degrees = child.at("rotation").at(1).get<double>();
  if (std::fmod(degrees, 90.0) != 0.0) throw std::runtime_error("a rotation is not a multiple of 90 degrees");
  return static_cast<int>(degrees);
}

// The straight first, then the turn from the edge the straight does not reach: the order the
// generator keeps a junction in.
std::vector<SegmentSpec> Ordered(std::vector<SegmentSpec> segments) {
  // Turning can reverse a straight: Left-Right turned by 90 degrees becomes Up-Down and is swapped
  // back to Down-Up here.
  for (SegmentSpec& s : segments) {
    if (IsStraight(s) && (s.a == Edge::Up || s.a == Edge::Right)) std::swap(s.a, s.b);
  }
  if (segments.size() == 2 && IsStraight(segments[1]) && !IsStraight(segments[0])) std::swap(segments[0], segments[1]);
  // The turn must end on the straight, since the generator compares that end with the straight's
  // first one to tell which way it bends. Down-Up with Down-Right becomes Down-Up with Right-Down.
  if (segments.size() == 2 && !IsStraight(segments[1])) {
    SegmentSpec& turn = segments[1];
    if (turn.a == segments[0].a || turn.a == segments[0].b) std::swap(turn.a, turn.b);
  }
  return segments;
}

TileSpec Tile(const json& child, const std::vector<SegmentSpec>& local) {
  const json& position = child.at("position");
  TileSpec tile{static_cast<int>(std::lround(position.at(0).get<double>())),
                static_cast<int>(std::lround(position.at(2).get<double>())),
                {}};
  const int degrees = Degrees(child);
  for (const SegmentSpec& s : local) tile.segments.push_back({Turned(s.a, degrees), Turned(s.b, degrees)});
  // Ordering has to follow the turning, which changes which edge comes first.
  tile.segments = Ordered(tile.segments);
  return tile;
}

GridPoint Point(const json& child) {
  const json& position = child.at("position");
  // Doubling makes edge middles whole numbers: a ball at x = 0.5 gets 1, and a hole at the centre
  // of tile 2 gets 4.
  return {static_cast<int>(std::lround(2.0 * position.at(0).get<double>())),
          static_cast<int>(std::lround(2.0 * position.at(2).get<double>()))};
}

Direction DirectionNamed(const char* field, const std::string& name) {
  if (const std::optional<Direction> direction = ValueNamed<Direction>(name)) return *direction;
  throw std::runtime_error(std::string(field) + " holds \"" + name + "\", not a direction");
}

LevelSpec Parse(const json& root) {
  LevelSpec level;
  for (const json& component : root.at("components")) {
    if (component.at("type") != "Level") continue;
    for (const json& hint : component.value("hintDir", json::array()))
      level.hints.push_back(DirectionNamed("hintDir", hint.get<std::string>()));
    level.lesson = component.value("lesson", false);
    level.caption = component.value("caption", "");
    for (const json& swipe : component.value("lossDemo", json::array()))
      level.lossDemo.push_back(DirectionNamed("lossDemo", swipe.get<std::string>()));
  }
  // Kept apart because the player ball may come anywhere among the children but must be first in
  // the level's list.
  std::vector<GridPoint> others;
  for (const json& child : root.at("children")) {
    const std::string kind =
        child.contains("template") ? child.at("template").get<std::string>() : child.value("name", "");
    if (kind == "Board/Tile_Straight") {
      level.tiles.push_back(Tile(child, {{Edge::Down, Edge::Up}}));
    } else if (kind == "Board/Tile_Turn") {
      level.tiles.push_back(Tile(child, {{Edge::Down, Edge::Right}}));
    } else if (kind == "Board/Tile_Cross") {
      level.tiles.push_back(Tile(child, {{Edge::Down, Edge::Up}, {Edge::Left, Edge::Right}}));
    } else if (kind == "Board/Tile_Junction_Z") {
      level.tiles.push_back(Tile(child, {{Edge::Down, Edge::Up}, {Edge::Down, Edge::Right}}));
    } else if (kind == "Board/Tile_Junction_X") {
      level.tiles.push_back(Tile(child, {{Edge::Left, Edge::Right}, {Edge::Down, Edge::Right}}));
    } else if (kind == "Tile_Junction") {
      // This junction carries its own paths instead of naming a template. Only the first and last
      // check points of each path matter, as they show which edges it joins.
      std::vector<SegmentSpec> local;
      for (const json& path : child.at("components").at(0).at("paths")) {
        const json& points = path.at("checkPoints");
        local.push_back({EdgeAt(points.at(0)), EdgeAt(points.at(points.size() - 1))});
      }
      level.tiles.push_back(Tile(child, local));
    } else if (kind == "Board/PlayerBall") {
      level.balls.push_back(Point(child));
    } else if (kind == "Board/Ball") {
      others.push_back(Point(child));
    } else if (kind == "Board/Hole") {
      level.holes.push_back(Point(child));
    } else {
      throw std::runtime_error("a child \"" + kind + "\" the level tool does not make");
    }
  }
  if (level.balls.size() != 1) throw std::runtime_error("not exactly one player ball");
  level.balls.insert(level.balls.end(), others.begin(), others.end());
  return level;
}

}  // namespace

std::optional<LevelSpec> ReadLevel(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  // Broken JSON, missing fields and the checks above all arrive here as exceptions, so a caller
  // sees one kind of failure with the file's name in front.
  try {
    return Parse(json::parse(in));
  } catch (const std::exception& e) {
    error = file.string() + ": " + e.what();
    return std::nullopt;
  }
}

}  // namespace pellora::levels
