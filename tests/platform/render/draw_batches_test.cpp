/*
 * Checks how draw items are grouped and merged. BatchByMaterial gives one batch for each material,
 * holding indices into the item list, and MergeInWorld follows those indices to write the meshes,
 * already placed in the world, into one vertex buffer. The indices mean nothing without their
 * list, so both calls must get the same items in the same order.
 */
#include "platform/render/draw_batches.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pellora {
namespace {

std::shared_ptr<const Mesh> Triangle() {
  return std::make_shared<const Mesh>(
      Mesh{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}, {{0, 0}, {0, 1}, {1, 0}}});
}

DrawItem Item(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, Matrix4 model = {}) {
  return {std::move(mesh), std::move(material), model, 0.0f};
}

TEST(DrawBatchesTest, ItemsOfAMaterialGoTogetherWhereItsFirstCame) {
  // The three materials have equal contents, so only their pointers tell them apart.
  const auto tile = std::make_shared<Material>();
  const auto track = std::make_shared<Material>();
  const auto ball = std::make_shared<Material>();
  const auto mesh = Triangle();
  const std::vector<DrawItem> items = {Item(mesh, tile),  Item(mesh, track), Item(mesh, tile),
                                       Item(mesh, track), Item(mesh, ball),  Item(mesh, tile)};
  const std::vector<DrawBatch> batches = BatchByMaterial(items);
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].material, tile);
  EXPECT_EQ(batches[0].items, (std::vector<std::size_t>{0, 2, 5}));
  EXPECT_EQ(batches[1].material, track);
  EXPECT_EQ(batches[1].items, (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(batches[2].material, ball);
  EXPECT_EQ(batches[2].items, (std::vector<std::size_t>{4}));
  EXPECT_TRUE(BatchByMaterial({}).empty());
}

TEST(DrawBatchesTest, MergedMeshesLieInTheWorldWithTheirOwnTriangles) {
  const auto material = std::make_shared<Material>();
  const auto mesh = Triangle();
  // Moved along x; turned a quarter about z, so the up normal points along -x; doubled in y,
  // which leaves the normal's direction.
  Matrix4 moved;
  // The last column holds the translation, so the corner at x = 1 lands at x = 6.
  moved.At(0, 3) = 5.0f;
  const Matrix4 turned = Matrix4::TRS({0, 0, 0}, Quaternion::Euler(0, 0, 90), {1, 1, 1});
  const Matrix4 stretched = Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {1, 2, 1});
  const std::vector<DrawItem> items = {Item(mesh, material, moved), Item(mesh, material, turned),
                                       Item(mesh, material, stretched)};
  const VertexData merged = MergeInWorld(items, BatchByMaterial(items)[0]);
  ASSERT_EQ(merged.vertices.size(), 9u * VertexData::FloatsPerVertex);
  // Each mesh numbers its corners 0, 1, 2; merging shifts them by the vertices already written, 3
  // for the second item and 6 for the third.
  EXPECT_EQ(merged.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // Vertices 0 to 2 are the moved triangle, 3 to 5 the turned one and 6 to 8 the stretched one.
  // Within a vertex, floats 0 to 2 are the position, 3 to 5 the normal, and the texture coordinate
  // starts at 6.
  const auto vertex = [&merged](std::size_t v) { return &merged.vertices[v * VertexData::FloatsPerVertex]; };
  // The moved triangle's last corner, its normal and texture coordinate.
  EXPECT_FLOAT_EQ(vertex(2)[0], 6.0f);
  EXPECT_FLOAT_EQ(vertex(2)[4], 1.0f);
  EXPECT_FLOAT_EQ(vertex(2)[6], 1.0f);
  // The turned triangle's normal.
  const Vector3 turnedUp = turned.TransformPoint({0, 1, 0});
  // The turn has no translation, so TransformPoint serves for a direction too: (0, 1, 0) becomes
  // about (-1, 0, 0).
  EXPECT_NEAR(vertex(3)[3], turnedUp.x, 1e-6f);
  EXPECT_NEAR(vertex(3)[4], turnedUp.y, 1e-6f);
  // The stretched one keeps an up normal, shortened by the stretch.
  EXPECT_NEAR(vertex(6)[3], 0.0f, 1e-6f);
  EXPECT_GT(vertex(6)[4], 0.0f);
  EXPECT_NEAR(vertex(6)[5], 0.0f, 1e-6f);
}

}  // namespace
}  // namespace pellora
