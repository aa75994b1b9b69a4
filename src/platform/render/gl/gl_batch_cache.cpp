/*
 * Keeps one merged, uploaded vertex buffer for each material and reuses it until the batch
 * changes. Get asks Holds whether the stored pieces still match and merges again if not;
 * DropUnused and the destructor delete GL objects, so both need the context current.
 */
#include "platform/render/gl/gl_batch_cache.h"

namespace pellora {

GlBatchCache::~GlBatchCache() {
  for (auto& [key, entry] : entries_) Free(entry.buffers);
}

bool GlBatchCache::Holds(const Entry& entry, const std::vector<DrawItem>& items, const DrawBatch& batch) {
  // Locking also rejects an expired owner whose address was reused. Pieces are compared in order,
  // by mesh pointer and exact matrix, so vertices edited in place go unnoticed.
  if (entry.material.lock() != batch.material || entry.pieces.size() != batch.items.size()) return false;
  for (std::size_t i = 0; i < batch.items.size(); ++i) {
    const DrawItem& item = items[batch.items[i]];
    const Piece& piece = entry.pieces[i];
    if (piece.mesh.lock() != item.mesh || piece.model.m != item.model.m) return false;
  }
  return true;
}

const GlVertexBuffers& GlBatchCache::Get(const std::vector<DrawItem>& items, const DrawBatch& batch) {
  Entry& entry = entries_[batch.material.get()];
  if (Holds(entry, items, batch)) return entry.buffers;
  entry.material = batch.material;
  entry.pieces.clear();
  for (const std::size_t index : batch.items) entry.pieces.push_back({items[index].mesh, items[index].model});
  Upload(entry.buffers, MergeInWorld(items, batch));
  return entry.buffers;
}

void GlBatchCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.material.expired()) {
      Free(it->second.buffers);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pellora
