#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pellora {

// An image as 8-bit RGBA pixels, rows from the top.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Decodes PNG bytes; throws ResourceError naming `file`.
Texture DecodePng(std::string_view file, std::string_view bytes);

}  // namespace pellora
