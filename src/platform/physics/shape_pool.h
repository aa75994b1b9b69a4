#pragma once

#include <vector>

#include "platform/core/vector3.h"
#include "platform/physics/world_shape.h"

namespace pellora {

// Storage that the world's mesh shapes share for one step; kept between steps so that a step
// allocates nothing once the scene has settled.
struct ShapePool {
  std::vector<Triangle> triangles;
  std::vector<Vector3> vertices;

  void Clear() {
    triangles.clear();
    vertices.clear();
  }
};

}  // namespace pellora
