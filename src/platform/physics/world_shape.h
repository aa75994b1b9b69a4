#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/vector3.h"

namespace pellora {

struct Triangle {
  Vector3 a;
  Vector3 b;
  Vector3 c;
  // Unit length, to the side the face shows; filled in by whoever builds the triangle.
  Vector3 normal;
};

struct Bounds {
  Vector3 min;
  Vector3 max;

  static Bounds Around(Vector3 a, Vector3 b, float radius);
  void Include(Vector3 p);
  bool Overlaps(const Bounds& o, float margin) const {
    return min.x <= o.max.x + margin && o.min.x <= max.x + margin && min.y <= o.max.y + margin &&
           o.min.y <= max.y + margin && min.z <= o.max.z + margin && o.min.z <= max.z + margin;
  }
  void Shift(Vector3 by);
};

// A mesh's triangles are boxed in runs of this many, in their order, so that a query near one
// part of a mesh passes over the rest a run at a time. A cup's triangles go round it, so a run
// is a slice of it.
constexpr std::size_t kTrianglesPerRun = 8;

// A collider in world space. Spheres and capsules are both a segment from a to b swept by a
// radius (a sphere's segment is a point); a mesh is a run of triangles held by its collider,
// or by the world while a moving body carries it.
struct WorldShape {
  enum class Kind { Sphere, Capsule, Mesh };

  Kind kind = Kind::Sphere;
  Vector3 a;
  Vector3 b;
  float radius = 0.0f;
  const Triangle* triangles = nullptr;
  std::size_t triangleCount = 0;
  // The box of each run of triangles, and of each triangle, where whoever holds the triangles
  // made them; without them every triangle is looked at, and its box found on the way.
  const Bounds* runs = nullptr;
  const Bounds* boxes = nullptr;
  Bounds bounds;

  void Shift(Vector3 by);
};

// The box of each run of kTrianglesPerRun triangles.
void BoxRuns(const Triangle* triangles, std::size_t count, std::vector<Bounds>& runs);
// The box of each triangle.
void BoxEach(const Triangle* triangles, std::size_t count, std::vector<Bounds>& boxes);

// The same to the bit, triangles included.
bool Identical(const WorldShape& p, const WorldShape& q);

}  // namespace pellora
