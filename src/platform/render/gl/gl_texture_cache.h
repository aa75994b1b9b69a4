#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/gl_api.h"
#include "platform/resources/texture.h"

namespace pellora {

// Textures uploaded once and kept while their owners still hold them; a material without a
// texture samples plain white, so its colour shows unchanged.
class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  GLuint Get(const std::shared_ptr<const Texture>& texture);
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    GLuint id = 0;
  };

  GLuint white_ = 0;
  std::map<const Texture*, Entry> entries_;
};

}  // namespace pellora
