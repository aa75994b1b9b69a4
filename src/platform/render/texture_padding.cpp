/*
 * Pads a picture to power-of-two sides and tells which part of the result the picture fills. Both
 * the copy and PaddedExtent take their size from PaddedSide, so the coordinates match the pixels
 * only while both go through it.
 */
#include "platform/render/texture_padding.h"

#include <algorithm>
#include <cstddef>

namespace pellora {
namespace {

constexpr std::size_t Channels = 4;

bool PowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

}  // namespace

// The two extra texels leave at least one padding column for each edge of the picture: 100 becomes
// 128, but 127 needs 129 and so becomes 256.
int PaddedSide(int side) {
  if (PowerOfTwo(side)) return side;
  int padded = 1;
  while (padded < side + 2) padded *= 2;
  return padded;
}

Texture PaddedToPowerOfTwo(Texture from) {
  if (from.width <= 0 || from.height <= 0) return from;
  Texture padded{PaddedSide(from.width), PaddedSide(from.height), {}};
  if (padded.width == from.width && padded.height == from.height) return from;
  padded.pixels.resize(static_cast<std::size_t>(padded.width) * static_cast<std::size_t>(padded.height) * Channels);
  // For a width of 100 padded to 128 this is 114: columns 100 to 113 copy 0 to 13, and columns 114
  // to 127 copy 86 to 99.
  const int right = from.width + (padded.width - from.width) / 2;
  const auto sourceColumn = [&](int x) {
    if (x < from.width) return x;
    if (x < right) return (x - from.width) % from.width;
    return from.width - 1 - (padded.width - 1 - x) % from.width;
  };
  for (int y = 0; y < padded.height; ++y) {
    const auto row = static_cast<std::size_t>(std::min(y, from.height - 1));
    for (int x = 0; x < padded.width; ++x) {
      const std::size_t to =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(padded.width) + static_cast<std::size_t>(x)) *
          Channels;
      const std::size_t at =
          (row * static_cast<std::size_t>(from.width) + static_cast<std::size_t>(sourceColumn(x))) * Channels;
      std::copy_n(from.pixels.begin() + static_cast<std::ptrdiff_t>(at), Channels,
                  padded.pixels.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return padded;
}

// A missing or empty picture gets the whole range; one of 100 by 64 gets 0.78125 across and 1 up.
TexCoord PaddedExtent(const std::shared_ptr<const Texture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return {1.0f, 1.0f};
  return {static_cast<float>(texture->width) / static_cast<float>(PaddedSide(texture->width)),
          static_cast<float>(texture->height) / static_cast<float>(PaddedSide(texture->height))};
}

}  // namespace pellora
