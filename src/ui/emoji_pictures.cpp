/*
 * Paints the result faces from signed distances to simple shapes. Face gives the colour at one
 * point, PaintEmoji averages samples of it into pixels, and MakeEmojiPictures registers a maker
 * that turns a picture's path into a mood and a variant. In Face the first shape that matches
 * returns, so the order of the tests decides what lies on top.
 */
#include "ui/emoji_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/color.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/resource_error.h"
#include "ui/shape_distances.h"

namespace pellora {
namespace {

constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kInk{0.25f, 0.16f, 0.10f, 1.0f};
constexpr Color kRed{0.90f, 0.22f, 0.20f, 1.0f};
constexpr float kPi = std::numbers::pi_v<float>;

// The colour at a point of the unit square, x right and y down.
Color Face(float x, float y, bool happy, int variant) {
  const Color skin = happy ? Color{1.0f, 0.82f, 0.22f, 1.0f} : Color{0.62f, 0.76f, 0.95f, 1.0f};
  const Color rim = happy ? Color{0.88f, 0.58f, 0.08f, 1.0f} : Color{0.34f, 0.48f, 0.78f, 1.0f};
  // The distance is negative inside the circle and positive outside: points beyond it are clear,
  // and the outermost 0.03 inside it is the rim, so the features below are drawn only within the
  // rim.
  const float face = Circle(x, y, 0.5f, 0.5f, 0.46f);
  if (face > 0.0f) return kClear;
  if (face > -0.03f) return rim;
  const bool closedEyes = variant % 2 == 1;
  for (const float ex : {0.34f, 0.66f}) {
    // Odd variants have closed eyes, drawn as half-circle strokes; even ones have round open eyes.
    const float eye =
        closedEyes ? Arc(x, y, ex, 0.42f, 0.06f, kPi, 2.0f * kPi, 0.018f) : Circle(x, y, ex, 0.40f, 0.055f);
    if (eye < 0.0f) return kInk;
  }
  if (happy) {
    if (variant >= 2) {
      // An open laugh with a tongue.
      const float mouth = std::max(Circle(x, y, 0.5f, 0.58f, 0.22f), 0.58f - y);
      if (mouth < 0.0f) return Circle(x, y, 0.5f, 0.82f, 0.10f) < 0.0f ? kRed : kInk;
    } else if (Arc(x, y, 0.5f, 0.52f, 0.22f, 0.35f, kPi - 0.35f, 0.025f) < 0.0f) {
      return kInk;
    }
    if (variant == 3 && (Circle(x, y, 0.22f, 0.60f, 0.06f) < 0.0f || Circle(x, y, 0.78f, 0.60f, 0.06f) < 0.0f)) {
      return {1.0f, 0.55f, 0.45f, 1.0f};
    }
    return skin;
  }
  // Two choices make the four sad faces: variants 2 and 3 have a round mouth instead of a curved
  // one, and the even variants have a tear beside their open eyes.
  if (variant >= 2) {
    if (Circle(x, y, 0.5f, 0.72f, 0.09f) < 0.0f) return kInk;
  } else if (Arc(x, y, 0.5f, 0.86f, 0.20f, kPi + 0.5f, 2.0f * kPi - 0.5f, 0.025f) < 0.0f) {
    return kInk;
  }
  if (variant % 2 == 0 && Circle(x, y, 0.72f, 0.56f, 0.045f) < 0.0f) return {0.30f, 0.60f, 1.0f, 1.0f};
  return skin;
}

// Samples per pixel along each axis, for smooth edges.
constexpr int kSamples = 3;

}  // namespace

// A pixel whose four outer samples agree is taken to be that colour throughout: the face's
// details are several pixels wide, so only pixels on an edge need all nine, and a face is
// drawn in a few milliseconds.
Texture PaintEmoji(bool happy, int variant) {
  constexpr int size = EmojiSize;
  Texture picture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 0)};
  const auto at = [&](int column, int row, int sx, int sy) {
    const auto place = [](int pixel, int sample) {
      // Samples sit at the centres of a 3 by 3 split of the pixel: sample 0 of pixel 10 lies at
      // (10 + 0.5 / 3) / 256, about 0.0397.
      return (static_cast<float>(pixel) + (static_cast<float>(sample) + 0.5f) / kSamples) / static_cast<float>(size);
    };
    const float x = place(column, sx);
    const float y = place(row, sy);
    return Face(x, y, happy, variant);
  };
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const Color corner = at(column, row, 0, 0);
      const bool flat = at(column, row, kSamples - 1, 0) == corner && at(column, row, 0, kSamples - 1) == corner &&
                        at(column, row, kSamples - 1, kSamples - 1) == corner;
      Color sum{0.0f, 0.0f, 0.0f, 0.0f};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Color c = flat ? corner : at(column, row, sx, sy);
          // Colours are weighted by alpha here and divided by the total alpha below, so clear
          // samples do not darken the outline. A pixel with 6 rim samples and 3 clear ones keeps
          // the full rim colour, with an alpha of 6 / 9, stored as 170.
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      }
      const float alpha = sum.a / (kSamples * kSamples);
      // A fully clear pixel has no alpha to divide by, so its channels stay zero.
      const float unmix = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
      const std::array<float, 4> channels = {sum.r * unmix, sum.g * unmix, sum.b * unmix, alpha};
      const std::size_t texel = static_cast<std::size_t>(row) * size + static_cast<std::size_t>(column);
      std::uint8_t* out = &picture.pixels[texel * 4];
      for (std::size_t i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  return picture;
}

void MakeEmojiPictures(ComponentRegistry& registry) {
  registry.MakeTextures(std::string(EmojiPrefix), [](std::string_view path, Resources&) {
    const std::string_view name = path.substr(EmojiPrefix.size());
    for (const bool happy : {true, false}) {
      const std::string mood = happy ? "completed" : "failed";
      for (int variant = 0; variant < 4; ++variant) {
        // Paths count from 1 and variants from 0, so "failed2" paints variant 1; a name such as
        // "completed5" matches nothing and reaches the error below.
        if (name == mood + std::to_string(variant + 1)) return PaintEmoji(happy, variant);
      }
    }
    throw ResourceError(std::string(path) + ": no such face to draw");
  });
}

}  // namespace pellora
