#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/gl_api.h"
#include "platform/render/mesh.h"

namespace pellora {

// Meshes uploaded once and kept while the scene still holds them.
class GlMeshCache {
 public:
  struct Uploaded {
    GLuint vertexArray = 0;
    GLsizei indexCount = 0;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  const Uploaded& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the buffers of meshes nobody holds any more.
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    Uploaded uploaded;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
  };
  static void Free(Entry& entry);

  std::map<const Mesh*, Entry> entries_;
};

}  // namespace pellora
