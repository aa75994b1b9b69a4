/*
 * Groups items by material, then joins the meshes of a group into one vertex and index list in
 * world space. The groups hold positions in the item list, so both functions must be given the
 * same unchanged list.
 */
#include "platform/render/draw_batches.h"

#include <cstdint>
#include <map>

namespace pellora {

std::vector<DrawBatch> BatchByMaterial(const std::vector<DrawItem>& items) {
  std::vector<DrawBatch> batches;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Materials are compared by pointer, so equal copies stay apart. Materials A, B, A give A with
    // items 0 and 2, then B with item 1.
    auto batch = batches.begin();
    while (batch != batches.end() && batch->material != items[i].material) ++batch;
    if (batch == batches.end()) batch = batches.insert(batches.end(), DrawBatch{items[i].material, {}});
    batch->items.push_back(i);
  }
  return batches;
}

VertexData MergeInWorld(const std::vector<DrawItem>& items, const DrawBatch& batch) {
  constexpr std::size_t stride = VertexData::FloatsPerVertex;
  VertexData merged;
  // Most pieces of a batch share a mesh: the plain tiles, the balls.
  std::map<const Mesh*, VertexData> meshes;
  for (const std::size_t index : batch.items) {
    const DrawItem& item = items[index];
    auto [found, added] = meshes.try_emplace(item.mesh.get());
    if (added) found->second = MakeVertexData(*item.mesh);
    const VertexData& own = found->second;
    // Counted in vertices before this item adds its own: after a mesh of 4, index 2 of the next
    // becomes 6.
    const auto first = static_cast<std::uint32_t>(merged.vertices.size() / stride);
    const std::array<float, 9> n = item.model.NormalMatrix();
    for (std::size_t v = 0; v + stride <= own.vertices.size(); v += stride) {
      const float* at = &own.vertices[v];
      const Vector3 point = item.model.TransformPoint({at[0], at[1], at[2]});
      // The matrix is stored column by column, so x takes elements 0, 3 and 6.
      const Vector3 normal{n[0] * at[3] + n[3] * at[4] + n[6] * at[5], n[1] * at[3] + n[4] * at[4] + n[7] * at[5],
                           n[2] * at[3] + n[5] * at[4] + n[8] * at[5]};
      merged.vertices.insert(merged.vertices.end(),
                             {point.x, point.y, point.z, normal.x, normal.y, normal.z, at[6], at[7]});
    }
    for (const std::uint32_t i : own.indices) merged.indices.push_back(first + i);
  }
  return merged;
}

}  // namespace pellora
