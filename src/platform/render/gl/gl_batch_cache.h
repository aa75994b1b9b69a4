#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/draw_batches.h"
#include "platform/render/gl/gl_vertex_upload.h"

namespace pellora {

// Each material's batch merged and uploaded, and merged again only when its meshes or their
// places change: the board's tiles stay put, and only what moves is rebuilt. A batch is kept
// while its material lives, so a panel that hides the board for a while costs no rebuild.
class GlBatchCache {
 public:
  GlBatchCache() = default;
  ~GlBatchCache();
  GlBatchCache(const GlBatchCache&) = delete;
  GlBatchCache& operator=(const GlBatchCache&) = delete;

  const GlVertexBuffers& Get(const std::vector<DrawItem>& items, const DrawBatch& batch);
  // Frees the batches of materials nobody holds any more.
  void DropUnused();

 private:
  struct Piece {
    std::weak_ptr<const Mesh> mesh;
    Matrix4 model;
  };
  struct Entry {
    std::weak_ptr<const Material> material;
    std::vector<Piece> pieces;
    GlVertexBuffers buffers;
  };
  static bool Holds(const Entry& entry, const std::vector<DrawItem>& items, const DrawBatch& batch);

  std::map<const Material*, Entry> entries_;
};

}  // namespace pellora
