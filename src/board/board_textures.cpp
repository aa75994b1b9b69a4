/*
 * Computes small RGBA textures in code instead of loading pictures. The disc and the ring share
 * one radial painter and differ only in the function that turns distance into alpha. The track
 * palette is a single row of colours, looked up by texel index.
 */
#include "board/board_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "board/board_meshes.h"
#include "board/board_palette.h"

namespace pellora {
namespace {

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Alpha by the distance from the centre, 0 at the centre and 1 at the edge.
std::shared_ptr<const Texture> RadialTexture(int size, const std::function<float(float)>& alphaAt) {
  auto texture = std::make_shared<Texture>();
  texture->width = size;
  texture->height = size;
  texture->pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  const float half = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The half-texel shift samples each texel at its centre, which keeps the picture symmetric:
      // at size 128 the first column lies at -0.992 and the last at 0.992. Corners reach about
      // 1.4, so alphaAt must also give 0 beyond 1.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float alpha = std::clamp(alphaAt(std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f);
      texture->pixels.insert(texture->pixels.end(),
                             {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
    }
  }
  return texture;
}

}  // namespace

std::shared_ptr<const Texture> MakeSoftDiscTexture(int size) {
  return RadialTexture(size, [](float r) { return 1.0f - SmoothStep(0.15f, 1.0f, r); });
}

std::shared_ptr<const Texture> MakeRingTexture(int size, float inner) {
  const float width = 1.0f - inner;
  // The soft edges each take 30% of the band. With inner 0.62, alpha climbs from 0.62 to 0.734,
  // stays full until 0.886 and is back to 0 at 1.
  return RadialTexture(size, [inner, width](float r) {
    return SmoothStep(inner, inner + width * 0.3f, r) * (1.0f - SmoothStep(1.0f - width * 0.3f, 1.0f, r));
  });
}

std::shared_ptr<const Texture> MakeTrackPaletteTexture() {
  const Color colours[] = {BoardPalette::Tile, BoardPalette::Straight, BoardPalette::Turn, BoardPalette::Brink,
                           BoardPalette::StopBar};
  // Only the number of colours is checked here; their order must be kept in step with TrackTexel
  // by hand.
  static_assert(std::size(colours) == static_cast<std::size_t>(TrackTexel::Count));
  auto texture = std::make_shared<Texture>();
  texture->width = TrackPaletteWidth;
  texture->height = 1;
  // The texels past the colours repeat the last one; no band points at them.
  for (int texel = 0; texel < TrackPaletteWidth; ++texel) {
    const Color& c = colours[std::min(static_cast<std::size_t>(texel), std::size(colours) - 1)];
    for (const float channel : {c.r, c.g, c.b, c.a}) {
      texture->pixels.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)));
    }
  }
  return texture;
}

}  // namespace pellora
