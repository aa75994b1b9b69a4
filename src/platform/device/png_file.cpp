/*
 * Encodes a captured RGBA frame as PNG in memory and then writes it to disk in one go. The frame
 * is checked first, and the file is opened only once the encoding has succeeded, so a bad frame
 * leaves an existing file untouched.
 */
#include "platform/device/png_file.h"

#include <climits>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace pellora {
namespace {

// Called by the encoder with chunks of output; the context is the string that gathers them.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

void WritePngFile(const std::filesystem::path& file, const CapturedFrame& frame) {
  const std::string name = file.string();
  // The encoder counts a row's bytes in an int.
  if (frame.width <= 0 || frame.height <= 0 || frame.width > INT_MAX / 4) {
    throw std::runtime_error(name + ": cannot write a " + std::to_string(frame.width) + " x " +
                             std::to_string(frame.height) + " image");
  }
  if (frame.rgba.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4) {
    throw std::runtime_error(name + ": the frame's pixels do not match its size");
  }
  std::string png;
  if (stbi_write_png_to_func(Append, &png, frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4) == 0) {
    throw std::runtime_error(name + ": the image could not be encoded");
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  const bool written = out != nullptr && std::fwrite(png.data(), 1, png.size(), out) == png.size();
  // Closing comes before the test of written, so a short write still releases the handle.
  if (out == nullptr || std::fclose(out) != 0 || !written) throw std::runtime_error(name + ": cannot write the file");
}

}  // namespace pellora
