#include "level/level_validator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "board/ball.h"
#include "board/hole.h"
#include "board/hole_cup.h"
#include "board/tile.h"
#include "level/level.h"
#include "level/player.h"
#include "platform/physics/closest_point.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/component_registry.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

// Template numbers are written by hand; anything closer than this is the same place.
constexpr float Tolerance = 1e-4f;

// A NaN on either side compares false, so a broken coordinate counts as near nothing and fails the
// checks built on this.
bool Near(float a, float b) { return std::fabs(a - b) < Tolerance; }
bool Near(Vector3 a, Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
bool Whole(float v) { return Near(v, std::round(v)); }

std::string Text(Vector3 v) {
  const auto clean = [](float f) { return std::fabs(f) < Tolerance ? 0.0f : f; };
  return ToString({clean(v.x), clean(v.y), clean(v.z)});
}

// A grid cell of the board: tile centres and edge midpoints, counted in half units.
using Cell = std::pair<long, long>;
// Far beyond any board: a place past it is counted at its edge, so the cells around any place
// can be counted without overflow.
constexpr float MaxCoordinate = 1e9f;

// Tile centres and edge midpoints become whole numbers: 1.5 gives 3, -0.5 gives -1. NaN is counted
// as 0 because lround has no defined result for it, and the clamp keeps the product at 2e9 or
// less, which fits even a 32-bit long.
long HalfUnits(float v) {
  return std::lround(std::isnan(v) ? 0.0f : std::clamp(v, -MaxCoordinate, MaxCoordinate) * 2.0f);
}
// Y is dropped, so places above one another share a cell. A caller that cares about height must
// compare it itself.
Cell CellOf(Vector3 p) { return {HalfUnits(p.x), HalfUnits(p.z)}; }

// The tracks are made for a ball 0.45 across. Its collider must leave it smaller than half a
// tile (a larger ball rolling across a tile touches a ball waiting on a crossing track), and not
// much smaller than it is drawn (a ball of 1e-38 rolls past holes): the band is 0.45 with 0.05 to
// spare either side.
constexpr float MinBallRadius = 0.2f;
constexpr float MaxBallRadius = 0.25f;
// A hole's cup takes a ball that falls clear of its rim, and stays within its tile.
constexpr float MinCupRadius = MaxBallRadius;
constexpr float MaxCupRadius = 0.5f;

// Violations past this many are counted, not kept, and end up in one closing line, so a result
// holds at most 21 lines.
constexpr std::size_t MaxReported = 20;

// What a level's objects may carry: its pieces, their looks and their physics. Anything else
// (a game manager, a camera, a panel) would run as part of the level.
bool BelongsInALevel(const Component& component) {
  // The casts accept derived types too, so Collider covers SphereCollider. Level is absent from
  // the list, which means that one nested below the root is reported.
  return dynamic_cast<const Tile*>(&component) || dynamic_cast<const Ball*>(&component) ||
         dynamic_cast<const Player*>(&component) || dynamic_cast<const Hole*>(&component) ||
         dynamic_cast<const HoleCup*>(&component) || dynamic_cast<const MeshFilter*>(&component) ||
         dynamic_cast<const MeshRenderer*>(&component) || dynamic_cast<const Collider*>(&component) ||
         dynamic_cast<const Rigidbody*>(&component);
}

bool IsPiece(const GameObject& object) {
  return object.GetComponent<Tile>() || object.GetComponent<Ball>() || object.GetComponent<Hole>();
}

// One object of the level with its way down from the root, such as children[0].children[2]. The
// pointer is borrowed from the tree, which must outlive the check.
struct Placed {
  const GameObject* object = nullptr;
  std::string path;

  // Made only for a report: most levels have nothing to report.
  std::string Label() const { return path + " " + object->Name() + " at " + Text(object->transform().Position()); }
};

// Collect sets only the first two fields; the centre, rotation and ends stay empty until CheckTile
// fills them.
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
  Checker(const GameObject& root, std::string source, const ComponentRegistry& registry)
      : root_(root), source_(std::move(source)), registry_(registry) {}

  std::vector<std::string> Run() {
    CheckRoot();
    Collect(root_, "", true);
    for (TileInfo& tile : tiles_) CheckTile(tile);
    CheckJoins();
    CheckBalls();
    CheckHoles();
    // Pushed directly, since Report would merely add this line to the count once the limit is
    // reached.
    if (unreported_ > 0) violations_.push_back(source_ + ": and " + std::to_string(unreported_) + " more faults");
    return std::move(violations_);
  }

 private:
  // The log gets a bounded number of lines, whatever the level holds.
  void Report(const std::string& object, const std::string& what) {
    if (violations_.size() < MaxReported) {
      violations_.push_back(source_ + ": " + object + ": " + what);
    } else {
      ++unreported_;
    }
  }

  void CheckRoot() {
    const Transform& t = root_.transform();
    const Quaternion q = t.Rotation();
    // W is left out because a unit quaternion with x, y and z at zero is the identity whether w is
    // 1 or -1.
    const bool unrotated = Near(q.x, 0) && Near(q.y, 0) && Near(q.z, 0);
    if (!Near(t.Position(), Vector3::Zero()) || !unrotated || !Near(t.LocalScale(), Vector3::One())) {
      Report("root", "must stay at the origin, unrotated and unscaled (balls are placed in world space)");
    }
    if (!root_.ActiveSelf()) Report("root", "is inactive, so nothing of the level would be played");
    if (root_.GetComponent<Level>() == nullptr) Report("root", "carries no Level component");
    for (const auto& component : root_.Components()) {
      if (dynamic_cast<const Level*>(component.get()) != nullptr) continue;
      Report("root",
             "carries " + TypeName(*component) + "; the root holds only Level, and the pieces go in its children");
    }
  }

  std::string TypeName(const Component& component) const {
    // Since the argument is a reference to a polymorphic object, typeid gives the component's
    // actual class, not Component.
    const ComponentType* type = registry_.FindByType(typeid(component));
    return type ? "a component of type " + type->Name() : std::string("a component of no registered type");
  }

  void CheckComponents(const Placed& where) {
    for (const auto& component : where.object->Components()) {
      if (BelongsInALevel(*component)) continue;
      Report(where.Label(), "carries " + TypeName(*component) + ", which has no place in a level");
    }
  }

  // Balls drop into cups by gravity once their hole frees them; before that every body must be
  // held, or it falls for ever.
  void CheckBody(const Placed& where) {
    const Rigidbody* body = where.object->GetComponent<Rigidbody>();
    if (body == nullptr || !body->useGravity || body->isKinematic ||
        HasAny(body->Constraints(), RigidbodyConstraints::FreezePositionY)) {
      return;
    }
    Report(where.Label(),
           "gravity would pull its body off the board at the start: freeze its position, as Board/BallBody does, or "
           "turn useGravity off");
  }

  void Collect(const GameObject& object, const std::string& path, bool active) {
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      const GameObject& child = *children[i];
      const std::string childPath = (path.empty() ? "" : path + ".") + "children[" + std::to_string(i) + "]";
      const Placed where{&child, childPath};
      const bool childActive = active && child.ActiveSelf();
      CheckComponents(where);
      CheckBody(where);
      if (!childActive && IsPiece(child)) {
        // The game plays only what is active: such a piece would be counted here and missing there.
        Report(where.Label(), "is inactive, so the game would leave it out of play");
      } else {
        if (const Tile* tile = child.GetComponent<Tile>()) tiles_.push_back({where, tile, {}, {}, {}});
        if (child.GetComponent<Ball>() != nullptr) balls_.push_back(where);
        if (child.GetComponent<Hole>() != nullptr) holes_.push_back(where);
      }
      Collect(child, childPath, childActive);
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
    // Comparing turned axes avoids working with angles. Up must stay up, which rules out tilting,
    // and right must land on plus or minus X or Z. A turn of 45 degrees leaves right with about
    // 0.707 in both X and Z, so it fails.
    const Vector3 up = info.rotation * Vector3{0, 1, 0};
    const Vector3 right = info.rotation * Vector3{1, 0, 0};
    const bool axisAligned = (Near(std::fabs(right.x), 1.0f) && Near(right.z, 0.0f)) ||
                             (Near(std::fabs(right.z), 1.0f) && Near(right.x, 0.0f));
    if (!Near(up, Vector3{0, 1, 0}) || !axisAligned) {
      Report(label(), "a tile may only be rotated by a multiple of 90 degrees about the vertical axis");
    }
    // The first tile in a cell keeps it. A later one is reported and still has its own ends
    // checked, but lookups by place will not find it.
    const auto [other, fresh] = tileAt_.emplace(CellOf(info.centre), &info);
    if (!fresh) Report(label(), "lies on the same place as " + other->second->where.Label());

    for (std::size_t k = 0; k < info.tile->paths.size(); ++k) {
      const BallPath& path = info.tile->paths[k];
      const std::string segment =
          (path.type == PathType::Turn ? "turn segment " : "straight segment ") + std::to_string(k);
      const Vector3 a = path.checkPoints[0];
      const Vector3 b = path.checkPoints[1];
      // A turn has one permitted shape in the tile's own space, in either direction of travel,
      // because OnSomePath assumes that arc's centre and quarter.
      if (path.type == PathType::Turn) {
        const Vector3 start{0, 0, -0.5f};
        const Vector3 end{0.5f, 0, 0};
        if (!((Near(a, start) && Near(b, end)) || (Near(a, end) && Near(b, start)))) {
          Report(label(), segment + ": check points must be (0, 0, -0.5) and (0.5, 0, 0), got " + Text(a) + " and " +
                              Text(b) + "; rotate the tile to turn the arc");
        }
      } else if (Near(a, b)) {
        // Tested before the shape rules, since two equal edge midpoints would otherwise be
        // reported as a segment that is not parallel to an axis.
        Report(label(), segment + ": its ends coincide at " + Text(a) + ", so it has fewer than two points");
      } else if (!IsEdgeMidpoint(a) || !IsEdgeMidpoint(b)) {
        Report(label(), segment + ": its ends " + Text(a) + " and " + Text(b) +
                            " must be midpoints of the tile's edges, 0.5 from its centre");
      } else if (!Near(a + b, Vector3::Zero())) {
        // Both ends are known to be edge midpoints here, so they face each other exactly when they
        // sum to zero: (0, 0, -0.5) and (0, 0, 0.5) do, while (0, 0, -0.5) and (0.5, 0, 0) leave
        // (0.5, 0, -0.5).
        Report(label(), segment + " from " + Text(a) + " to " + Text(b) + " is not parallel to X or Z");
      }
      // Added even for a faulty segment, so that ends[k] keeps matching paths[k] and CheckJoins
      // names the right segment.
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
          // Mirrors the tile's centre through the end to reach the centre of the tile beyond that
          // edge: centre (2, 0, 3) and end (2.5, 0, 3) give (3, 0, 3).
          const Vector3 across = info.centre + (end - info.centre) * 2.0f;
          const auto neighbour = tileAt_.find(CellOf(across));
          // An empty cell means the board's border. The test against the tile itself covers a
          // faulty end at its own centre, which mirrors back onto that centre.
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

  // The tiles whose centre lies within half a tile of `point` in X and Z: the only ones whose
  // segments can reach it. Looked up by place, so a check costs the same on any size of board.
  std::vector<const TileInfo*> TilesAround(Vector3 point) const {
    std::vector<const TileInfo*> around;
    // Around (2.5, 0, 3) this tries X 2 and 3 but Z 3 twice, so the search below drops tiles
    // already found.
    for (const float x : {std::floor(point.x), std::ceil(point.x)}) {
      for (const float z : {std::floor(point.z), std::ceil(point.z)}) {
        const auto found = tileAt_.find(CellOf({x, 0.0f, z}));
        if (found == tileAt_.end() || std::find(around.begin(), around.end(), found->second) != around.end()) continue;
        around.push_back(found->second);
      }
    }
    return around;
  }

  bool IsSegmentEnd(Vector3 point) const {
    for (const TileInfo* info : TilesAround(point)) {
      if (HasEnd(*info, point)) return true;
    }
    return false;
  }

  void CheckBalls() {
    std::vector<std::string> players;
    std::map<Cell, const Placed*> taken;
    // A multimap, because several holes may share a cell and each must be tested against a ball
    // nearby.
    std::multimap<Cell, const Placed*> holeAt;
    for (const Placed& hole : holes_) holeAt.emplace(CellOf(hole.object->transform().Position()), &hole);
    for (const Placed& ball : balls_) {
      if (ball.object->GetComponent<Player>() != nullptr) players.push_back(ball.Label());
      const Vector3 p = ball.object->transform().Position();
      if (!IsSegmentEnd(p)) Report(ball.Label(), "a ball must rest on a segment end, and " + Text(p) + " is none");
      CheckBallSize(ball);
      CheckNotOnAHole(ball, holeAt);
      // A cell is half a unit wide, so sharing one does not yet mean the same point; the distance
      // decides. Segment ends on a valid board sit in the middle of their cells, so rounding
      // cannot part two balls resting on the same end.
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

  void CheckBallSize(const Placed& ball) {
    const SphereCollider* sphere = ball.object->GetComponent<SphereCollider>();
    if (sphere == nullptr || sphere->isTrigger) {
      Report(ball.Label(),
             "a ball needs a SphereCollider that is no trigger, or it rolls over holes and through balls");
      return;
    }
    const float radius = sphere->BuildWorldShape().radius;
    if (!(radius >= MinBallRadius && radius < MaxBallRadius)) {
      Report(ball.Label(), "its collider's radius in the world is " + Shown(radius) +
                               "; it must be from 0.2 to below 0.25, the size the tracks are made for");
    }
  }

  static std::string Shown(float value) {
    char shown[32] = {};
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
    return shown;
  }

  // A ball that starts within its own size of a hole, or within reach of its trigger, drops in
  // at once: with the player ball, the level is won before any swipe. Holes are looked for within
  // a tile of the ball: a trigger within its cup reaches less far (the rest are refused anyway).
  void CheckNotOnAHole(const Placed& ball, const std::multimap<Cell, const Placed*>& holeAt) {
    const Vector3 p = ball.object->transform().Position();
    const Cell cell = CellOf(p);
    for (long dx = -2; dx <= 2; ++dx) {
      for (long dz = -2; dz <= 2; ++dz) {
        const auto [first, last] = holeAt.equal_range({cell.first + dx, cell.second + dz});
        for (auto it = first; it != last; ++it) {
          const Vector3 d = it->second->object->transform().Position() - p;
          if (std::hypot(d.x, d.z) < MaxBallRadius || TriggerReaches(*it->second->object, p)) {
            Report(ball.Label(), "starts on " + it->second->Label() + ", so it drops in before any swipe");
          }
        }
      }
    }
  }

  static bool TriggerReaches(const GameObject& hole, Vector3 ballCentre) {
    for (const auto& component : hole.Components()) {
      const auto* trigger = dynamic_cast<const Collider*>(component.get());
      if (trigger == nullptr || !trigger->isTrigger) continue;
      const WorldShape shape = trigger->BuildWorldShape();
      if (shape.kind == WorldShape::Kind::Mesh) continue;
      const float reach = shape.radius + MaxBallRadius;
      if (Vector3::Distance(ClosestPointOnSegment(ballCentre, shape.a, shape.b), ballCentre) < reach) return true;
    }
    return false;
  }

  bool OnSomePath(Vector3 p) const {
    for (const TileInfo* tile : TilesAround(p)) {
      const TileInfo& info = *tile;
      // Undoing the tile's turn and position lets the point be compared with the check points as
      // they are stored, whichever way the tile faces.
      const Vector3 local = info.rotation.Inverse() * (p - info.centre);
      if (!Near(local.y, 0.0f)) continue;
      for (const BallPath& path : info.tile->paths) {
        if (path.type == PathType::Turn) {
          // The arc is a quarter circle of radius 0.5 about the corner (0.5, 0, -0.5).
          const Vector3 d = local - Vector3{0.5f, 0, -0.5f};
          // The signs of d pick the quarter inside the tile. The arc's middle, about (0.146, 0,
          // -0.146), gives d of about (-0.354, 0, 0.354), whose length is 0.5.
          if (Near(d.Magnitude(), 0.5f) && d.x <= Tolerance && d.z >= -Tolerance) return true;
          continue;
        }
        const Vector3 a = path.checkPoints[0];
        const Vector3 ab = path.checkPoints[1] - a;
        const float length2 = ab.SqrMagnitude();
        // Skips a segment whose ends coincide, which CheckTile has reported, before its length is
        // divided by.
        if (length2 < Tolerance) continue;
        // Projects the point onto the segment, with t 0 at the first end and 1 at the second. From
        // (0, 0, -0.5) to (0, 0, 0.5), the point (0, 0, 0.25) gives 0.75 and lies on it; (0.1, 0,
        // 0.25) gives 0.75 too but is 0.1 away, so it fails.
        const float t = Vector3::Dot(local - a, ab) / length2;
        if (t >= -Tolerance && t <= 1.0f + Tolerance && Vector3::Distance(a + ab * t, local) < Tolerance) return true;
      }
    }
    return false;
  }

  void CheckHoles() {
    if (holes_.empty()) Report("holes", "the level has none; it needs at least one, or it never ends");
    for (const Placed& hole : holes_) {
      const Vector3 p = hole.object->transform().Position();
      if (!OnSomePath(p)) Report(hole.Label(), "a hole must lie on a segment's path, and " + Text(p) + " is on none");
      const Collider* trigger = hole.object->GetComponent<Collider>();
      if (trigger == nullptr || !trigger->isTrigger) {
        Report(hole.Label(), "a hole needs a trigger collider to catch balls");
        continue;
      }
      CheckTriggerInCup(hole, p);
    }
  }

  // The cup a hole's trigger drops balls into: on the hole's own object or beside it, as
  // Board/Hole has it.
  static const HoleCup* CupOf(const GameObject& hole) {
    if (const HoleCup* own = hole.GetComponent<HoleCup>()) return own;
    const GameObject* parent = hole.Parent();
    if (parent == nullptr || parent->GetComponent<Level>() != nullptr) return nullptr;
    for (const auto& sibling : parent->Children()) {
      if (const HoleCup* cup = sibling->GetComponent<HoleCup>()) return cup;
    }
    return nullptr;
  }

  static float WorldScaleOf(const GameObject& object) {
    Vector3 scale = Vector3::One();
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
      scale = Vector3::Scale(scale, at->transform().LocalScale());
    }
    return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  }

  // A trigger is measured by how far it reaches from the hole, not by where the hole is: one
  // wider than its cup catches balls that roll past on other tracks.
  void CheckTriggerInCup(const Placed& hole, Vector3 centre) {
    const HoleCup* cup = CupOf(*hole.object);
    if (cup == nullptr) {
      Report(hole.Label(), "a hole needs a HoleCup beside its trigger, as Board/Hole has, for balls to drop into");
      return;
    }
    const float cupRadius = cup->radius * WorldScaleOf(cup->gameObject());
    if (!(cupRadius >= MinCupRadius && cupRadius <= MaxCupRadius)) {
      Report(hole.Label(), "its cup's radius in the world is " + Shown(cupRadius) +
                               "; it must be from 0.25 to 0.5, wider than a ball and within its tile");
      return;
    }
    for (const auto& component : hole.object->Components()) {
      const auto* trigger = dynamic_cast<const Collider*>(component.get());
      if (trigger == nullptr || !trigger->isTrigger) continue;
      const WorldShape shape = trigger->BuildWorldShape();
      if (shape.kind == WorldShape::Kind::Mesh) {
        Report(hole.Label(), "a hole's trigger must be a sphere or a capsule, whose reach can be measured");
        continue;
      }
      const auto across = [&](Vector3 end) {
        const Vector3 d = end - centre;
        return std::sqrt(d.x * d.x + d.z * d.z) + shape.radius;
      };
      const float reach = std::max(across(shape.a), across(shape.b));
      if (!(reach <= cupRadius)) {
        Report(hole.Label(),
               "its trigger reaches " + Shown(reach) + " from the hole, past its cup's radius of " + Shown(cupRadius));
      }
    }
  }

  const GameObject& root_;
  std::string source_;
  const ComponentRegistry& registry_;
  std::vector<TileInfo> tiles_;
  std::vector<Placed> balls_;
  std::vector<Placed> holes_;
  std::map<Cell, const TileInfo*> tileAt_;
  std::vector<std::string> violations_;
  std::size_t unreported_ = 0;
};

}  // namespace

std::vector<std::string> ValidateLevelLayout(const GameObject& root, const std::string& source,
                                             const ComponentRegistry& registry) {
  return Checker(root, source, registry).Run();
}

}  // namespace pellora
