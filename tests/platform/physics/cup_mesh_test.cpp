/*
 * Builds cup meshes from a few shapes and checks them as plain geometry: the triangle count, the
 * indices, the side each face shows and the outer measures. One test runs over a table of shapes
 * that includes a cup without a rim and one without a floor; the other measures a single shape
 * vertex by vertex.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/physics/closest_point.h"
#include "platform/render/mesh_cup.h"
#include "tests/test_case_names.h"

namespace pellora {
namespace {

struct CupCase {
  const char* name;
  CupShape shape;
  std::size_t triangles;
  friend void PrintTo(const CupCase& c, std::ostream* out) { *out << c.name; }
};

class CupMesh : public ::testing::TestWithParam<CupCase> {};

// Faces show into the pit and up from the rim, so a renderer culling back faces draws the
// inside; every index names a vertex.
TEST_P(CupMesh, FacesShowIntoThePitAndUpFromTheRim) {
  const CupCase& c = GetParam();
  const auto mesh = MakeCupMesh(c.shape);
  ASSERT_EQ(mesh->triangles.size(), c.triangles * 3);
  for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_LT(static_cast<std::size_t>(mesh->triangles[i + k]), mesh->vertices.size());
    }
    const Triangle t{mesh->vertices[static_cast<std::size_t>(mesh->triangles[i])],
                     mesh->vertices[static_cast<std::size_t>(mesh->triangles[i + 1])],
                     mesh->vertices[static_cast<std::size_t>(mesh->triangles[i + 2])],
                     {}};
    const Vector3 middle = (t.a + t.b + t.c) / 3.0f;
    const Vector3 inward{-middle.x, 0.0f, -middle.z};
    const Vector3 normal = FaceNormal(t);
    // A face that points upwards at all passes on that. An upright wall has no such part and must
    // lean towards the axis instead, while a floor turned over gives a product of 0 and fails.
    EXPECT_GT(normal.y >= 1e-6f ? normal.y : Vector3::Dot(normal, inward), 0.0f) << "triangle " << i / 3;
  }
}

// Per segment the wall takes two triangles, the floor one and the rim two. Without a rim 3 remain;
// without a floor the wall also narrows to one, which again gives 3.
INSTANTIATE_TEST_SUITE_P(Shapes, CupMesh,
                         ::testing::Values(CupCase{"Cup", {}, 16 * 5},
                                           CupCase{"BowlWithoutRim", {0.4f, 0.1f, 0.3f, 0.0f, 8}, 8 * 3},
                                           CupCase{"ConeWithoutFloor", {0.4f, 0.0f, 0.3f, 0.1f, 6}, 6 * 3}),
                         ::pellora::testing::CaseName{});

TEST(CupMesh, OpeningAtZeroFloorAtDepth) {
  const auto mesh = MakeCupMesh({0.3f, 0.2f, 0.25f, 0.1f, 10});
  float lowest = 0.0f;
  float widest = 0.0f;
  for (const Vector3& v : mesh->vertices) {
    lowest = std::min(lowest, v.y);
    widest = std::max(widest, std::hypot(v.x, v.z));
    EXPECT_TRUE(v.y == 0.0f || v.y == -0.25f) << v;
  }
  EXPECT_EQ(lowest, -0.25f);
  // The opening of 0.3 plus the rim of 0.1.
  EXPECT_NEAR(widest, 0.4f, 1e-6f);
}

}  // namespace
}  // namespace pellora
