#include "bake_ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The writer itself is defined once for every baker, in stb_write.cpp.
#include "png_writer.h"

namespace pellora {
namespace {

struct Rgb {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
};

// Pictures are drawn as signed distances in unit coordinates, x right and y down from the
// top-left corner, so edges come out smooth at any size.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
  const float px = x - ax;
  const float py = y - ay;
  const float dx = bx - ax;
  const float dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t) - radius;
}

float RoundedBox(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f;
  const float cy = (y0 + y1) * 0.5f;
  const float qx = std::abs(x - cx) - ((x1 - x0) * 0.5f - radius);
  const float qy = std::abs(y - cy) - ((y1 - y0) * 0.5f - radius);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// `shade` gives the colour and the signed distance of the shape's edge at a point.
void WritePicture(const std::filesystem::path& file, int size, const std::function<float(float, float, Rgb&)>& shade) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(size);
      const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(size);
      Rgb colour;
      const float distance = shade(x, y, colour);
      const float alpha = std::clamp(0.5f - distance * static_cast<float>(size), 0.0f, 1.0f);
      const std::size_t at =
          (static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(column)) * 4;
      pixels[at + 0] = static_cast<std::uint8_t>(std::lround(std::clamp(colour.r, 0.0f, 1.0f) * 255.0f));
      pixels[at + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(colour.g, 0.0f, 1.0f) * 255.0f));
      pixels[at + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(colour.b, 0.0f, 1.0f) * 255.0f));
      pixels[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  WritePng(file, size, size, 4, pixels);
}

// A white hand pointing up with its index finger, outlined so it reads on any board colour.
// The fingertip is at (0.42, 0.06), where the gesture template puts the pivot.
float Hand(float x, float y, Rgb& colour) {
  constexpr float kOutline = 0.03f;
  const std::array<float, 6> parts = {
      Capsule(x, y, 0.42f, 0.14f, 0.42f, 0.58f, 0.08f),     // index finger
      RoundedBox(x, y, 0.32f, 0.46f, 0.84f, 0.92f, 0.12f),  // palm
      Capsule(x, y, 0.58f, 0.50f, 0.58f, 0.56f, 0.075f),    // folded fingers
      Capsule(x, y, 0.71f, 0.52f, 0.71f, 0.58f, 0.07f),    Capsule(x, y, 0.82f, 0.56f, 0.82f, 0.62f, 0.06f),
      Capsule(x, y, 0.33f, 0.68f, 0.17f, 0.52f, 0.065f),  // thumb
  };
  const float distance = *std::min_element(parts.begin(), parts.end());
  colour = distance < -kOutline ? Rgb{1.0f, 1.0f, 1.0f} : Rgb{0.18f, 0.18f, 0.22f};
  return distance;
}

// A gold coin with a darker rim, an inner ring and a highlight.
float Coin(float x, float y, Rgb& colour) {
  const float r = std::hypot(x - 0.5f, y - 0.5f);
  const Rgb rim{0.80f, 0.52f, 0.08f};
  const Rgb face{1.00f, 0.80f, 0.20f};
  if (r > 0.40f) {
    colour = rim;
  } else if (r > 0.33f) {
    colour = face;
  } else if (r > 0.30f) {
    colour = rim;
  } else {
    colour = face;
  }
  const float shine = std::hypot(x - 0.38f, y - 0.36f);
  if (shine < 0.09f) colour = {1.0f, 0.95f, 0.75f};
  return r - 0.48f;
}

}  // namespace

void BakeUi(const std::filesystem::path& out) {
  WritePicture(out / "UI" / "Hand.png", 128, Hand);
  WritePicture(out / "UI" / "Coin.png", 96, Coin);
}

}  // namespace pellora
