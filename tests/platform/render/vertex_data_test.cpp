/*
 * Checks how MakeVertexData turns a mesh into one flat float array and an index list. The tests
 * read single vertices back by offset: normals sit at floats 3 to 5 of a vertex, texture
 * coordinates at 6 and 7. Vertices keep the mesh's order.
 */
#include "platform/render/vertex_data.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_cup.h"

namespace pellora {
namespace {

Vector3 NormalOf(const VertexData& data, std::size_t vertex) {
  const float* v = &data.vertices[vertex * VertexData::FloatsPerVertex];
  return {v[3], v[4], v[5]};
}

TEST(VertexDataTest, MadeNormalsFaceTheSideTheWindingShows) {
  // The cup's floor and rim show upwards, its wall into the pit.
  const auto cup = MakeCupMesh({0.3f, 0.3f, 0.3f, 0.2f, 16});
  const VertexData data = MakeVertexData(*cup);
  ASSERT_EQ(data.vertices.size(), cup->vertices.size() * VertexData::FloatsPerVertex);
  EXPECT_GT(NormalOf(data, 0).y, 0.99f) << "floor centre";
  // Skips the floor centre and two rings of 16 vertices, which gives 1 + 32 = 33.
  const std::size_t outerRim = 1 + 2 * 16;
  EXPECT_GT(NormalOf(data, outerRim).y, 0.99f) << "rim edge";
  for (std::size_t i = 0; i < cup->vertices.size(); ++i) {
    EXPECT_NEAR(NormalOf(data, i).Magnitude(), 1.0f, 1e-4f) << i;
  }
}

TEST(VertexDataTest, TheMeshsOwnNormalsAndCoordinatesWinWhenThereIsOnePerVertex) {
  Mesh mesh{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
            {0, 1, 2},
            {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
            {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}}};
  const VertexData own = MakeVertexData(mesh);
  EXPECT_EQ(NormalOf(own, 1), (Vector3{1, 0, 0}));
  EXPECT_FLOAT_EQ(own.vertices[1 * VertexData::FloatsPerVertex + 6], 0.3f);
  EXPECT_FLOAT_EQ(own.vertices[1 * VertexData::FloatsPerVertex + 7], 0.4f);

  // Lists of the wrong length are not read past their end: the made ones stand in.
  mesh.normals.pop_back();
  mesh.uv.pop_back();
  const VertexData made = MakeVertexData(mesh);
  // The edges (0, 0, 1) and (1, 0, 0) cross to (0, 1, 0), so the winding alone decides this
  // normal.
  EXPECT_EQ(NormalOf(made, 1), (Vector3{0, 1, 0}));
  // Vertex 1 lies at x 0 and z 1 and gets (0.5, 1.5), half a unit more on both.
  EXPECT_FLOAT_EQ(made.vertices[1 * VertexData::FloatsPerVertex + 6], 0.5f);
  EXPECT_FLOAT_EQ(made.vertices[1 * VertexData::FloatsPerVertex + 7], 1.5f);
}

TEST(VertexDataTest, TrianglesNamingMissingVerticesAreLeftOut) {
  // Only the first triple survives: the second names vertex 3 of a mesh with 0 to 2, the third
  // names -1, and the last two indices make no whole triangle.
  const Mesh mesh{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 1, 3, -1, 0, 1, 2, 1}, {}, {}};
  const VertexData data = MakeVertexData(mesh);
  EXPECT_EQ(data.indices, (std::vector<std::uint32_t>{0, 1, 2}));
}

}  // namespace
}  // namespace pellora
