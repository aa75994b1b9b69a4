#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/render/gl/gl_api.h"
#include "platform/resources/texture.h"

namespace pellora {

// How a texture is sampled. Pictures drawn at about their own size (the UI, the font) need no
// mip chain, and are padded to sides of powers of two (PaddedToPowerOfTwo); textures on the
// board are seen smaller and at an angle, and have one.
enum class TextureSampling { Plain, Mipmapped };

// Textures uploaded once and kept while their owners still hold them; a material without a
// texture samples plain white, so its colour shows unchanged.
class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  GLuint Get(const std::shared_ptr<const Texture>& texture, TextureSampling sampling = TextureSampling::Plain);
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    GLuint id = 0;
  };

  // White sampled as the textures beside it are: a software driver builds a pipeline for each
  // way a unit is sampled, so a board material without a texture then shares its neighbours'.
  GLuint white_ = 0;
  GLuint mippedWhite_ = 0;
  std::map<std::pair<const Texture*, TextureSampling>, Entry> entries_;
};

}  // namespace pellora
