#include "bake_splash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/color.h"
#include "png_writer.h"

namespace pellora {
namespace {

// Pixels, x right and y down. Wide enough for two tiles side by side; sized for the splash,
// where the mark is shown some 520 reference units wide: enough pixels for a phone, few bytes.
constexpr float kScale = 0.75f;
constexpr int kWidth = 336;
constexpr int kHeight = 186;
constexpr float kTileTop = 18.0f * kScale;
constexpr float kTileSize = 212.0f * kScale;
constexpr float kTileGap = 12.0f * kScale;
constexpr float kLip = 12.0f * kScale;
constexpr float kGrooveY = kTileTop + (kTileSize - kLip) * 0.5f;
constexpr float kBallX = 150.0f * kScale;
constexpr float kBallRadius = 58.0f * kScale;

float RoundedBox(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  const float qx = std::abs(x - (x0 + x1) * 0.5f) - ((x1 - x0) * 0.5f - radius);
  const float qy = std::abs(y - (y0 + y1) * 0.5f) - ((y1 - y0) * 0.5f - radius);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// How much of a pixel lies inside a shape, from its signed distance in pixels.
float Inside(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Color Over(Color below, Color above) {
  const float a = above.a + below.a * (1.0f - above.a);
  if (a <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  const auto mix = [&](float top, float bottom) { return (top * above.a + bottom * below.a * (1.0f - above.a)) / a; };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), a};
}

// A cream tile with a darker lip along its near side, as the board's tiles look from above.
Color Tile(float x, float y, float left) {
  const float right = left + kTileSize;
  const float bottom = kTileTop + kTileSize;
  const float whole = RoundedBox(x, y, left, kTileTop, right, bottom, 30.0f * kScale);
  const float face = RoundedBox(x, y, left, kTileTop, right, bottom - kLip, 30.0f * kScale);
  const Color lip{0.78f, 0.74f, 0.66f, Inside(whole)};
  return Over(lip, {0.95f, 0.92f, 0.85f, Inside(face)});
}

// The groove the ball rolls in, straight across both tiles, its far wall in shade.
Color Groove(float x, float y) {
  const float half = 13.0f * kScale;
  const float margin = 10.0f * kScale;
  const float along = RoundedBox(x, y, margin, kGrooveY - half, kWidth - margin, kGrooveY + half, half);
  const float shade = y < kGrooveY - half * 0.4f ? 0.46f : 0.58f;
  return {shade, shade * 0.92f, shade * 0.84f, Inside(along)};
}

// The player's ball: red, lit from the upper left, in its warm ring, over a soft shadow.
Color Ball(float x, float y) {
  const float dx = (x - kBallX) / kBallRadius;
  const float dy = (y - kGrooveY) / kBallRadius;
  const float r = std::hypot(dx, dy);
  // A flat shadow packs smaller than a blurred one and reads the same at this size.
  Color out{0.0f, 0.0f, 0.0f, 0.3f * Inside((std::hypot(dx - 0.12f, dy - 0.16f) - 1.02f) * kBallRadius)};
  const float ring = std::abs(r * kBallRadius - kBallRadius - 14.0f * kScale) - 6.0f * kScale;
  out = Over(out, {1.0f, 0.76f, 0.24f, Inside(ring)});
  if (r < 1.0f + 1.0f / kBallRadius) {
    const float nz = std::sqrt(std::max(1.0f - r * r, 0.0f));
    const float light = std::clamp(-0.45f * dx - 0.55f * dy + 0.70f * nz, 0.0f, 1.0f);
    const float shine = std::pow(std::clamp(1.0f - std::hypot(dx + 0.35f, dy + 0.4f) / 0.3f, 0.0f, 1.0f), 2.0f);
    // In steps, which pack far smaller than a smooth ramp and look the same at this size.
    const float base = std::round((0.45f + 0.6f * light) * 24.0f) / 24.0f;
    out = Over(out, {std::min(0.88f * base + shine, 1.0f), std::min(0.18f * base + shine, 1.0f),
                     std::min(0.16f * base + shine, 1.0f), Inside((r - 1.0f) * kBallRadius)});
  }
  return out;
}

Color Mark(float x, float y) {
  Color out = Tile(x, y, (kWidth - 2.0f * kTileSize - kTileGap) * 0.5f);
  out = Over(out, Tile(x, y, (kWidth + kTileGap) * 0.5f));
  out = Over(out, Groove(x, y));
  return Over(out, Ball(x, y));
}

}  // namespace

void BakeSplash(const std::filesystem::path& out) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      const Color c = Mark(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
      const std::size_t at = (static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(column)) * 4;
      // Fully clear pixels keep no colour, so the file packs small.
      const float channels[] = {c.a > 0.0f ? c.r : 0.0f, c.a > 0.0f ? c.g : 0.0f, c.a > 0.0f ? c.b : 0.0f, c.a};
      for (std::size_t i = 0; i < 4; ++i) {
        pixels[at + i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  WritePng(out / "UI" / "SplashMark.png", kWidth, kHeight, 4, pixels);
}

}  // namespace pellora
