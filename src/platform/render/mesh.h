#pragma once

#include <vector>

#include "platform/core/vector3.h"

namespace pellora {

// A texture coordinate: u to the right, v up, (0, 0) at the texture's bottom-left corner.
struct TexCoord {
  float u = 0.0f;
  float v = 0.0f;

  constexpr bool operator==(const TexCoord&) const = default;
};

// A triangle mesh in its object's local frame. Every three entries of `triangles` index one
// triangle of `vertices`, wound clockwise as seen from the side the face shows (the front face
// of our left-handed frame). `normals` and `uv`, when given, hold one entry per vertex; physics
// reads only the vertices and triangles.
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Vector3> normals;
  std::vector<TexCoord> uv;
};

}  // namespace pellora
