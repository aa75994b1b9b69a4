#include "platform/render/gl/gl_texture_cache.h"

#include <cstdint>
#include <vector>

namespace pellora {
namespace {

// Texture rows come from the top and texture coordinates count from the bottom.
GLuint Upload(int width, int height, const std::uint8_t* topRowFirst) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomRowFirst(row * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = topRowFirst + row * static_cast<std::size_t>(height - 1 - y);
    std::copy(from, from + row, bottomRowFirst.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bottomRowFirst.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

GlTextureCache::GlTextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white);
}

GlTextureCache::~GlTextureCache() {
  glDeleteTextures(1, &white_);
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
  const bool usable = texture && texture->width > 0 && texture->height > 0 &&
                      texture->pixels.size() ==
                          static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4;
  if (!usable) return white_;
  const auto found = entries_.find(texture.get());
  if (found != entries_.end() && found->second.texture.lock() == texture) return found->second.id;
  if (found != entries_.end()) {
    glDeleteTextures(1, &found->second.id);
    entries_.erase(found);
  }
  const GLuint id = Upload(texture->width, texture->height, texture->pixels.data());
  entries_.insert_or_assign(texture.get(), Entry{texture, id});
  return id;
}

void GlTextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pellora
