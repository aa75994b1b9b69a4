#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/frame_view.h"
#include "platform/render/vertex_data.h"

namespace pellora {

// Opaque items that share a material, drawn as one mesh: a software driver spends as much on a
// draw call as on the few hundred triangles of a tile, and a board has a hundred pieces.
struct DrawBatch {
  std::shared_ptr<const Material> material;
  // Indices into the items batched, in their order.
  std::vector<std::size_t> items;
};

// `items` grouped by material, each group where its first item comes. Opaque items are depth
// tested, so drawing a group's items together changes only which of two faces at exactly the
// same depth shows where their materials' first items came in the other order.
std::vector<DrawBatch> BatchByMaterial(const std::vector<DrawItem>& items);

// The batch's meshes as one in the world: every point carried by its item's model matrix, every
// normal by its normal matrix, and the indices moved past the vertices before them.
VertexData MergeInWorld(const std::vector<DrawItem>& items, const DrawBatch& batch);

}  // namespace pellora
