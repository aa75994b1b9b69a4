#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace pellora {

// A mesh as a GPU draws it: per vertex the position, the normal and the texture coordinate,
// interleaved, and the triangles' indices.
struct VertexData {
  static constexpr int FloatsPerVertex = 8;
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;
};

// The mesh's own normals and texture coordinates where it has one per vertex. Otherwise normals
// are the area-weighted mean of the faces that share a vertex (a hard edge needs vertices of its
// own for each face), and texture coordinates project the mesh from above, x and z of the unit
// square around the origin to [0, 1]. Indices outside the vertices drop their triangle.
VertexData MakeVertexData(const Mesh& mesh);

}  // namespace pellora
