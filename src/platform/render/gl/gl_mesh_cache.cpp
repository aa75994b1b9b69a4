/*
 * Uploads a mesh the first time it is asked for and hands out the same buffers afterwards. A
 * returned reference lasts until its entry is erased, by DropUnused or by a Get that replaces it.
 */
#include "platform/render/gl/gl_mesh_cache.h"

#include "platform/render/vertex_data.h"

namespace pellora {

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : entries_) Free(entry.buffers);
}

const GlVertexBuffers& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  // The match is by pointer alone, so a mesh altered in place would keep its old upload.
  const auto found = entries_.find(mesh.get());
  // A freed mesh's address may come back for a new one.
  if (found != entries_.end() && found->second.mesh.lock() == mesh) return found->second.buffers;
  if (found != entries_.end()) {
    Free(found->second.buffers);
    entries_.erase(found);
  }
  Entry entry;
  entry.mesh = mesh;
  Upload(entry.buffers, MakeVertexData(*mesh));
  return entries_.insert_or_assign(mesh.get(), entry).first->second.buffers;
}

void GlMeshCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.buffers);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pellora
