#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/gl_vertex_upload.h"
#include "platform/render/mesh.h"

namespace pellora {

// Meshes uploaded once and kept while the scene still holds them.
class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  const GlVertexBuffers& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the buffers of meshes nobody holds any more.
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GlVertexBuffers buffers;
  };

  std::map<const Mesh*, Entry> entries_;
};

}  // namespace pellora
