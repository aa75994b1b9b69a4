/*
 * Decodes PNG bytes held in memory into a Texture of four 8-bit channels per pixel. stb_image does
 * the work, and its implementation is compiled here through the define below; a failure becomes a
 * ResourceError that starts with the file name.
 */
#include "platform/resources/texture.h"

#include <climits>
#include <memory>
#include <string>

#include "platform/resources/resource_error.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

namespace pellora {

Texture DecodePng(std::string_view file, std::string_view bytes) {
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw ResourceError(std::string(file) + ": too large");
  int width = 0;
  int height = 0;
  int channels = 0;
  // Owning stb's buffer here frees it even if copying the pixels throws. STBI_rgb_alpha asks for
  // four channels whatever the file holds; `channels` receives the file's own count.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channels, STBI_rgb_alpha),
      stbi_image_free);
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    throw ResourceError(std::string(file) + ": not a readable PNG image (" + (reason ? reason : "no reason given") +
                        ")");
  }
  Texture texture;
  texture.width = width;
  texture.height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  texture.pixels.assign(pixels.get(), pixels.get() + size);
  return texture;
}

}  // namespace pellora
