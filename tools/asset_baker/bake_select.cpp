#include "bake_select.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// The writer itself is defined once for every baker, in stb_write.cpp.
#include "platform/render/color.h"
#include "png_writer.h"

namespace pellora {
namespace {

constexpr int kSize = 128;

// Signed distances in unit coordinates, x right and y down, so edges are smooth.
float RoundedBox(float x, float y, float inset, float radius) {
  const float half = 0.5f - inset - radius;
  const float qx = std::abs(x - 0.5f) - half;
  const float qy = std::abs(y - 0.5f) - half;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Box(float x, float y, float x0, float y0, float x1, float y1) {
  const float qx = std::abs(x - (x0 + x1) * 0.5f) - (x1 - x0) * 0.5f;
  const float qy = std::abs(y - (y0 + y1) * 0.5f) - (y1 - y0) * 0.5f;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
}

// A padlock: body and shackle, centred.
float Padlock(float x, float y) {
  const float body = Box(x, y, 0.32f, 0.46f, 0.68f, 0.76f) - 0.03f;
  const float ring = std::abs(std::hypot(x - 0.5f, y - 0.44f) - 0.13f) - 0.035f;
  const float shackle = y < 0.46f ? ring : 1.0f;
  return std::min(body, shackle);
}

// Shown at some 68 units, the finished badge needs no more pixels than this.
constexpr int kBadgeSize = 64;

// Distances in unit coordinates are cut over one pixel of a picture `pixels` wide.
float Coverage(float distance, int pixels = kSize) {
  return std::clamp(0.5f - distance * static_cast<float>(pixels), 0.0f, 1.0f);
}

void Write(const std::filesystem::path& file, const std::function<Color(float, float)>& shade, int size = kSize) {
  const auto side = static_cast<float>(size);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const Color c = shade((static_cast<float>(column) + 0.5f) / side, (static_cast<float>(row) + 0.5f) / side);
      const std::size_t at =
          (static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(column)) * 4;
      const float channels[] = {c.r, c.g, c.b, c.a};
      for (std::size_t i = 0; i < 4; ++i) {
        pixels[at + i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  WritePng(file, size, size, 4, pixels);
}

Color Tile(float x, float y, Color fill) {
  fill.a *= Coverage(RoundedBox(x, y, 0.04f, 0.14f));
  return fill;
}

// A dark veil over the whole tile with a light padlock on it.
Color LockedCover(float x, float y) {
  const float lock = Coverage(Padlock(x, y));
  const float veil = Coverage(RoundedBox(x, y, 0.04f, 0.14f)) * 0.72f;
  const float shade = 0.12f + 0.78f * lock;
  return {shade, shade, shade + 0.04f, std::max(veil, lock)};
}

// A gold frame inside the tile's edge.
Color SelectedFrame(float x, float y) {
  const float frame = std::abs(RoundedBox(x, y, 0.06f, 0.12f)) - 0.035f;
  return {1.0f, 0.78f, 0.2f, Coverage(frame)};
}

float Segment(float x, float y, float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - ax - dx * t, y - ay - dy * t);
}

// A green disc with a white tick and a thin white rim, so it reads on the tile and off it.
Color DoneBadge(float x, float y) {
  const float disc = std::hypot(x - 0.5f, y - 0.5f) - 0.46f;
  const float tick =
      std::min(Segment(x, y, 0.28f, 0.52f, 0.44f, 0.68f), Segment(x, y, 0.44f, 0.68f, 0.73f, 0.35f)) - 0.07f;
  const float rim = std::abs(disc + 0.03f) - 0.03f;
  const float white = std::max(Coverage(tick, kBadgeSize), Coverage(rim, kBadgeSize));
  return {0.2f + 0.8f * white, 0.68f + 0.32f * white, 0.36f + 0.64f * white, Coverage(disc, kBadgeSize)};
}

// White, so that the dot takes the colour its image is tinted with.
Color Dot(float x, float y) { return {1.0f, 1.0f, 1.0f, Coverage(std::hypot(x - 0.5f, y - 0.5f) - 0.4f)}; }

}  // namespace

void BakeSelect(const std::filesystem::path& out) {
  const std::filesystem::path ui = out / "UI";
  Write(ui / "LevelItem.png", [](float x, float y) { return Tile(x, y, {0.96f, 0.94f, 0.88f, 1.0f}); });
  Write(ui / "LevelItemSelected.png", SelectedFrame);
  Write(ui / "LevelItemLocked.png", LockedCover);
  Write(ui / "LevelItemDone.png", DoneBadge, kBadgeSize);
  Write(ui / "SkinItemBg.png", [](float x, float y) { return Tile(x, y, {0.82f, 0.88f, 0.96f, 1.0f}); });
  Write(ui / "SkinItemLocked.png", LockedCover);
  Write(ui / "PageDot.png", Dot);
}

}  // namespace pellora
