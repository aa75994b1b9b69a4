#pragma once

#include <vector>

#include "platform/core/vector3.h"

namespace pellora {

// A triangle mesh in its object's local frame. Every three entries of `triangles` index one
// triangle of `vertices`, wound clockwise as seen from the side the face shows (the front face
// of our left-handed frame).
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

}  // namespace pellora
