/*
 * Draws one square picture at two sizes and writes each as an RGB PNG. Shapes are signed distances
 * in unit coordinates, negative inside, so the same numbers serve both sizes. Dividing a distance
 * by the size of a pixel lets Coverage turn it into a blend weight, which smooths edges over about
 * one pixel, and Mix lays each shape over the colour so far.
 */
#include "bake_icons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "png_writer.h"

namespace pellora {
namespace {

struct Rgb {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
};

Rgb Mix(Rgb under, Rgb over, float coverage) {
  return {under.r + (over.r - under.r) * coverage, under.g + (over.g - under.g) * coverage,
          under.b + (over.b - under.b) * coverage};
}

// How much of a pixel a shape covers, from the signed distance to its edge in pixels.
float Coverage(float distanceInPixels) { return std::clamp(0.5f - distanceInPixels, 0.0f, 1.0f); }

float Circle(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }

// Clamping y picks the nearest point on the vertical line from top to bottom, which is what rounds
// the two ends.
float VerticalCapsule(float x, float y, float cx, float top, float bottom, float radius) {
  return std::hypot(x - cx, y - std::clamp(y, top, bottom)) - radius;
}

// Level 1 in a picture: a ball at the foot of a straight track, its hole at the top.
Rgb IconPixel(float x, float y, float pixel) {
  const Rgb background{0.12f, 0.12f, 0.16f};
  const Rgb track{0.36f, 0.33f, 0.52f};
  const Rgb hole{0.04f, 0.04f, 0.06f};
  const Rgb ball{0.98f, 0.78f, 0.22f};
  const Rgb shine{1.0f, 0.96f, 0.82f};
  Rgb colour = background;
  // Later shapes cover earlier ones, so the order matters. At size 192, a point 0.0013 outside an
  // edge is about 0.25 pixels away and takes 0.25 of the shape's colour.
  colour = Mix(colour, track, Coverage(VerticalCapsule(x, y, 0.5f, 0.32f, 0.68f, 0.13f) / pixel));
  colour = Mix(colour, hole, Coverage(Circle(x, y, 0.5f, 0.32f, 0.085f) / pixel));
  colour = Mix(colour, ball, Coverage(Circle(x, y, 0.5f, 0.66f, 0.1f) / pixel));
  colour = Mix(colour, shine, Coverage(Circle(x, y, 0.47f, 0.63f, 0.03f) / pixel));
  return colour;
}

void WriteIcon(const std::filesystem::path& file, int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 3, 0);
  const float pixel = 1.0f / static_cast<float>(size);
  std::size_t at = 0;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Sampled at the pixel's centre, as Coverage expects: an edge passing through it gives
      // exactly one half.
      const Rgb colour =
          IconPixel((static_cast<float>(column) + 0.5f) * pixel, (static_cast<float>(row) + 0.5f) * pixel, pixel);
      for (const float channel : {colour.r, colour.g, colour.b}) {
        pixels[at++] = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  WritePng(file, size, size, 3, pixels);
}

}  // namespace

void BakeIcons(const std::filesystem::path& out) {
  for (const int size : {192, 512}) WriteIcon(out / "Icons" / ("App_" + std::to_string(size) + ".png"), size);
}

}  // namespace pellora
