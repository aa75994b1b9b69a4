/*
 * Uploads meshes into GL buffers on first use and hands back the vertex array to draw them with.
 * Entries are keyed by the mesh's address but hold only a weak pointer, so the cache keeps no mesh
 * alive, and DropUnused has to run now and then to release what expired ones left behind. The
 * context must be current throughout, down to the destructor.
 */
#include "platform/render/gl/gl_mesh_cache.h"

#include <cstdint>

#include "platform/render/vertex_data.h"

namespace pellora {

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : entries_) Free(entry);
}

void GlMeshCache::Free(Entry& entry) {
  glDeleteVertexArrays(1, &entry.uploaded.vertexArray);
  glDeleteBuffers(1, &entry.vertexBuffer);
  glDeleteBuffers(1, &entry.indexBuffer);
}

// A mesh already uploaded is not compared again, so later changes to its contents do not reach the
// GPU. The returned reference holds until its entry is erased, since map nodes do not move.
const GlMeshCache::Uploaded& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  const auto found = entries_.find(mesh.get());
  // A freed mesh's address may come back for a new one.
  if (found != entries_.end() && found->second.mesh.lock() == mesh) return found->second.uploaded;
  if (found != entries_.end()) {
    Free(found->second);
    entries_.erase(found);
  }

  const VertexData data = MakeVertexData(*mesh);
  Entry entry;
  entry.mesh = mesh;
  entry.uploaded.indexCount = static_cast<GLsizei>(data.indices.size());
  glGenVertexArrays(1, &entry.uploaded.vertexArray);
  // The vertex array records the index buffer and attribute layout set while it is bound, so a
  // draw call needs to bind nothing else of the mesh.
  glBindVertexArray(entry.uploaded.vertexArray);
  glGenBuffers(1, &entry.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &entry.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // Three attributes of 3, 3 and 2 floats lie interleaved, starting at bytes 0, 12 and 24 of each
  // vertex.
  constexpr GLsizei stride = VertexData::FloatsPerVertex * sizeof(float);
  const auto offset = [](std::size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(3));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, offset(6));
  // Unbound so that a later index buffer binding does not end up in this vertex array.
  glBindVertexArray(0);
  return entries_.insert_or_assign(mesh.get(), entry).first->second.uploaded;
}

void GlMeshCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pellora
