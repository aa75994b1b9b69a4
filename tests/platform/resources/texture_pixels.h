#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/resources/texture.h"

namespace pellora::testing {

// The RGBA bytes of one pixel, x right and y down from the top-left corner.
inline const std::uint8_t* PixelAt(const Texture& picture, int x, int y) {
  const std::size_t index =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x);
  return &picture.pixels[index * 4];
}

}  // namespace pellora::testing
