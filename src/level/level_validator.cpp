#include "level/level_validator.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "board/ball.h"
#include "board/hole.h"
#include "board/tile.h"
#include "level/player.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

// Template numbers are written by hand; anything closer than this is the same place.
constexpr float Tolerance = 1e-4f;

bool Near(float a, float b) { return std::fabs(a - b) < Tolerance; }
bool Near(Vector3 a, Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
bool Whole(float v) { return Near(v, std::round(v)); }

std::string Text(Vector3 v) {
  std::ostringstream out;
  const auto clean = [](float f) { return std::fabs(f) < Tolerance ? 0.0f : f; };
  out << '(' << clean(v.x) << ", " << clean(v.y) << ", " << clean(v.z) << ')';
  return out.str();
}

// A grid cell of the board: tile centres and edge midpoints, counted in half units.
using Cell = std::pair<long, long>;
Cell CellOf(Vector3 p) { return {std::lround(p.x * 2.0f), std::lround(p.z * 2.0f)}; }

struct Placed {
  const GameObject* object = nullptr;
  std::string path;

  // Made only for a report: most levels have nothing to report.
  std::string Label() const { return path + " " + object->Name() + " at " + Text(object->transform().Position()); }
};

struct TileInfo {
  Placed where;
  const Tile* tile = nullptr;
  Vector3 centre;
  Quaternion rotation;
  // World positions of every segment's two ends, in segment order.
  std::vector<std::array<Vector3, 2>> ends;
};

class Checker {
 public:
  Checker(const GameObject& root, std::string source) : root_(root), source_(std::move(source)) {}

  std::vector<std::string> Run() {
    CheckRoot();
    Collect(root_, "");
    for (TileInfo& tile : tiles_) CheckTile(tile);
    CheckJoins();
    CheckBalls();
    CheckHoles();
    return std::move(violations_);
  }

 private:
  void Report(const std::string& object, const std::string& what) {
    violations_.push_back(source_ + ": " + object + ": " + what);
  }

  void CheckRoot() {
    const Transform& t = root_.transform();
    const Quaternion q = t.Rotation();
    const bool unrotated = Near(q.x, 0) && Near(q.y, 0) && Near(q.z, 0);
    if (!Near(t.Position(), Vector3::Zero()) || !unrotated || !Near(t.LocalScale(), Vector3::One())) {
      Report("root", "must stay at the origin, unrotated and unscaled (balls are placed in world space)");
    }
  }

  void Collect(const GameObject& object, const std::string& path) {
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      const GameObject& child = *children[i];
      const std::string childPath = (path.empty() ? "" : path + ".") + "children[" + std::to_string(i) + "]";
      const Placed where{&child, childPath};
      if (const Tile* tile = child.GetComponent<Tile>()) tiles_.push_back({where, tile, {}, {}, {}});
      if (child.GetComponent<Ball>() != nullptr) balls_.push_back(where);
      if (child.GetComponent<Hole>() != nullptr) holes_.push_back(where);
      Collect(child, childPath);
    }
  }

  void CheckTile(TileInfo& info) {
    const Transform& t = info.where.object->transform();
    info.centre = t.Position();
    info.rotation = t.Rotation();
    const auto label = [&info] { return info.where.Label(); };
    if (!Whole(info.centre.x) || !Whole(info.centre.z) || !Near(info.centre.y, 0.0f)) {
      Report(label(), "a tile's centre must have whole-number X and Z at y = 0");
    }
    const Vector3 up = info.rotation * Vector3{0, 1, 0};
    const Vector3 right = info.rotation * Vector3{1, 0, 0};
    const bool axisAligned = (Near(std::fabs(right.x), 1.0f) && Near(right.z, 0.0f)) ||
                             (Near(std::fabs(right.z), 1.0f) && Near(right.x, 0.0f));
    if (!Near(up, Vector3{0, 1, 0}) || !axisAligned) {
      Report(label(), "a tile may only be rotated by a multiple of 90 degrees about the vertical axis");
    }
    const auto [other, fresh] = tileAt_.emplace(CellOf(info.centre), &info);
    if (!fresh) Report(label(), "lies on the same place as " + other->second->where.Label());

    for (std::size_t k = 0; k < info.tile->paths.size(); ++k) {
      const BallPath& path = info.tile->paths[k];
      const std::string segment = (path.type == PathType::Turn ? "turn segment " : "straight segment ") + std::to_string(k);
      const Vector3 a = path.checkPoints[0];
      const Vector3 b = path.checkPoints[1];
      if (path.type == PathType::Turn) {
        const Vector3 start{0, 0, -0.5f};
        const Vector3 end{0.5f, 0, 0};
        if (!((Near(a, start) && Near(b, end)) || (Near(a, end) && Near(b, start)))) {
          Report(label(), segment + ": check points must be (0, 0, -0.5) and (0.5, 0, 0), got " + Text(a) + " and " +
                            Text(b) + "; rotate the tile to turn the arc");
        }
      } else if (Near(a, b)) {
        Report(label(), segment + ": its ends coincide at " + Text(a) + ", so it has fewer than two points");
      } else if (!IsEdgeMidpoint(a) || !IsEdgeMidpoint(b)) {
        Report(label(), segment + ": its ends " + Text(a) + " and " + Text(b) +
                          " must be midpoints of the tile's edges, 0.5 from its centre");
      } else if (!Near(a + b, Vector3::Zero())) {
        Report(label(), segment + " from " + Text(a) + " to " + Text(b) + " is not parallel to X or Z");
      }
      info.ends.push_back({info.rotation * a + info.centre, info.rotation * b + info.centre});
    }
  }

  static bool IsEdgeMidpoint(Vector3 offset) {
    if (!Near(offset.y, 0.0f)) return false;
    return (Near(std::fabs(offset.x), 0.5f) && Near(offset.z, 0.0f)) ||
           (Near(std::fabs(offset.z), 0.5f) && Near(offset.x, 0.0f));
  }

  // An end on an edge shared with another tile must meet one of that tile's ends; an end on
  // the board's border is where a track stops.
  void CheckJoins() {
    for (const TileInfo& info : tiles_) {
      for (std::size_t k = 0; k < info.ends.size(); ++k) {
        for (const Vector3& end : info.ends[k]) {
          const Vector3 across = info.centre + (end - info.centre) * 2.0f;
          const auto neighbour = tileAt_.find(CellOf(across));
          if (neighbour == tileAt_.end() || neighbour->second == &info || !Near(across.y, 0.0f)) continue;
          if (HasEnd(*neighbour->second, end)) continue;
          Report(info.where.Label(), "segment " + std::to_string(k) + " ends at " + Text(end) +
                                       ", where the neighbouring " + neighbour->second->where.Label() +
                                       " has no segment end");
        }
      }
    }
  }

  static bool HasEnd(const TileInfo& info, Vector3 point) {
    for (const auto& ends : info.ends) {
      if (Near(ends[0], point) || Near(ends[1], point)) return true;
    }
    return false;
  }

  bool IsSegmentEnd(Vector3 point) const {
    for (const TileInfo& info : tiles_) {
      if (HasEnd(info, point)) return true;
    }
    return false;
  }

  void CheckBalls() {
    std::vector<std::string> players;
    std::map<Cell, const Placed*> taken;
    for (const Placed& ball : balls_) {
      if (ball.object->GetComponent<Player>() != nullptr) players.push_back(ball.Label());
      const Vector3 p = ball.object->transform().Position();
      if (!IsSegmentEnd(p)) Report(ball.Label(), "a ball must rest on a segment end, and " + Text(p) + " is none");
      const auto [other, fresh] = taken.emplace(CellOf(p), &ball);
      if (!fresh && Near(other->second->object->transform().Position(), p)) {
        Report(ball.Label(), "rests on the same point as " + other->second->Label());
      }
    }
    if (players.empty()) Report("balls", "no ball carries Player; exactly one must");
    if (players.size() > 1) {
      std::string names;
      for (const std::string& name : players) names += (names.empty() ? "" : "; ") + name;
      Report("balls", std::to_string(players.size()) + " balls carry Player, exactly one must: " + names);
    }
  }

  bool OnSomePath(Vector3 p) const {
    for (const TileInfo& info : tiles_) {
      const Vector3 local = info.rotation.Inverse() * (p - info.centre);
      if (!Near(local.y, 0.0f)) continue;
      for (const BallPath& path : info.tile->paths) {
        if (path.type == PathType::Turn) {
          // The arc is a quarter circle of radius 0.5 about the corner (0.5, 0, -0.5).
          const Vector3 d = local - Vector3{0.5f, 0, -0.5f};
          if (Near(d.Magnitude(), 0.5f) && d.x <= Tolerance && d.z >= -Tolerance) return true;
          continue;
        }
        const Vector3 a = path.checkPoints[0];
        const Vector3 ab = path.checkPoints[1] - a;
        const float length2 = ab.SqrMagnitude();
        if (length2 < Tolerance) continue;
        const float t = Vector3::Dot(local - a, ab) / length2;
        if (t >= -Tolerance && t <= 1.0f + Tolerance && Vector3::Distance(a + ab * t, local) < Tolerance) return true;
      }
    }
    return false;
  }

  void CheckHoles() {
    for (const Placed& hole : holes_) {
      const Vector3 p = hole.object->transform().Position();
      if (!OnSomePath(p)) Report(hole.Label(), "a hole must lie on a segment's path, and " + Text(p) + " is on none");
    }
  }

  const GameObject& root_;
  std::string source_;
  std::vector<TileInfo> tiles_;
  std::vector<Placed> balls_;
  std::vector<Placed> holes_;
  std::map<Cell, const TileInfo*> tileAt_;
  std::vector<std::string> violations_;
};

}  // namespace

std::vector<std::string> ValidateLevelLayout(const GameObject& root, const std::string& source) {
  return Checker(root, source).Run();
}

}  // namespace pellora
