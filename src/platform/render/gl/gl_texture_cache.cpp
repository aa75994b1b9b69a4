#include "platform/render/gl/gl_texture_cache.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/texture_padding.h"

namespace pellora {
namespace {

constexpr std::size_t Channels = 4;

// A texture level as uploaded, rows from the bottom.
using Level = Texture;

// Texture rows come from the top and texture coordinates count from the bottom.
Level BottomRowFirst(int width, int height, const std::uint8_t* topRowFirst) {
  const std::size_t row = static_cast<std::size_t>(width) * Channels;
  Level level{width, height, std::vector<std::uint8_t>(row * static_cast<std::size_t>(height))};
  for (int y = 0; y < height; ++y) {
    // With height 4, output row 0 comes from input row 3 and output row 3 from input row 0.
    const std::uint8_t* from = topRowFirst + row * static_cast<std::size_t>(height - 1 - y);
    std::copy(from, from + row, level.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  return level;
}

// The next level of a mip chain: each texel the rounded mean of the 2 x 2 block above it (the
// block clamped to the edge of an odd size). Built here because a driver's own mipmap
// generation can cost more than the rest of a level's first frame.
Level HalfSize(const Level& from) {
  // Halves round down but stop at 1: 5 x 1 becomes 2 x 1, then 1 x 1.
  Level half{std::max(1, from.width / 2), std::max(1, from.height / 2), {}};
  half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * Channels);
  const auto at = [&from](int x, int y, std::size_t channel) -> unsigned {
    // The clamp matters once a side is down to 1: the block then reads its only row or column
    // twice instead of running past the pixels.
    const auto row = static_cast<std::size_t>(std::min(y, from.height - 1));
    const auto column = static_cast<std::size_t>(std::min(x, from.width - 1));
    const std::size_t texel = row * static_cast<std::size_t>(from.width) + column;
    return from.pixels[texel * Channels + channel];
  };
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (std::size_t c = 0; c < Channels; ++c) {
        // Adding 2 before the division rounds to nearest: 10, 10, 11 and 11 sum to 42 and give 11,
        // where plain division would give 10.
        const unsigned sum =
            at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

void UploadLevel(int index, const Level& level) {
  glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               level.pixels.data());
}

GLuint Upload(int width, int height, const std::uint8_t* topRowFirst, TextureSampling sampling) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Level level = BottomRowFirst(width, height, topRowFirst);
  if (sampling == TextureSampling::Plain) level = PaddedToPowerOfTwo(std::move(level));
  UploadLevel(0, level);
  if (sampling == TextureSampling::Mipmapped) {
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
      level = HalfSize(level);
      UploadLevel(index, level);
    }
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling == TextureSampling::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

GlTextureCache::GlTextureCache() {
  const std::vector<std::uint8_t> white(2 * 2 * Channels, 255);
  white_ = Upload(1, 1, white.data(), TextureSampling::Plain);
  // Two levels: a texture with one is sampled by a pipeline of its own, even when mipmapped.
  mippedWhite_ = Upload(2, 2, white.data(), TextureSampling::Mipmapped);
}

GlTextureCache::~GlTextureCache() {
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &mippedWhite_);
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const Texture>& texture, TextureSampling sampling) {
  const bool usable = texture && texture->width > 0 && texture->height > 0 &&
                      texture->pixels.size() == static_cast<std::size_t>(texture->width) *
                                                    static_cast<std::size_t>(texture->height) * Channels;
  if (!usable) return sampling == TextureSampling::Mipmapped ? mippedWhite_ : white_;
  const auto key = std::make_pair(texture.get(), sampling);
  const auto found = entries_.find(key);
  if (found != entries_.end() && found->second.texture.lock() == texture) return found->second.id;
  if (found != entries_.end()) {
    glDeleteTextures(1, &found->second.id);
    entries_.erase(found);
  }
  const GLuint id = Upload(texture->width, texture->height, texture->pixels.data(), sampling);
  entries_.insert_or_assign(key, Entry{texture, id});
  return id;
}

void GlTextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      // Erasing the entry would not release its GL name, so that goes first.
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pellora
