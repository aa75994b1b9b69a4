#include "bake_panels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

// The writer itself is defined once for every baker, in stb_write.cpp.
#include "png_writer.h"

namespace pellora {
namespace {

struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

// A picture is drawn back to front: `paint` returns the colour at a point in unit coordinates,
// x right and y down from the top-left corner; a few samples per pixel smooth the edges.
void WritePicture(const std::filesystem::path& file, int size, const std::function<Rgba(float, float)>& paint) {
  constexpr int kSamples = 3;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      Rgba sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size);
          const float y = (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size);
          const Rgba c = paint(x, y);
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      }
      const float alpha = sum.a / (kSamples * kSamples);
      const float unmix = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
      const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(column)) * 4;
      const float channels[4] = {sum.r * unmix, sum.g * unmix, sum.b * unmix, alpha};
      for (std::size_t i = 0; i < 4; ++i) {
        pixels[at + i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  WritePng(file, size, size, 4, pixels);
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - ax - dx * t, y - ay - dy * t) - width;
}

float Box(float x, float y, float x0, float y0, float x1, float y1) {
  return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
}

// Negative inside the triangle a, b, c, whichever way round its corners are listed.
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  auto side = [x, y](float px, float py, float qx, float qy) {
    const float ex = qx - px;
    const float ey = qy - py;
    return ((x - px) * ey - (y - py) * ex) / std::hypot(ex, ey);
  };
  const float ab = side(ax, ay, bx, by);
  const float bc = side(bx, by, cx, cy);
  const float ca = side(cx, cy, ax, ay);
  return std::min(std::max({ab, bc, ca}), std::max({-ab, -bc, -ca}));
}

// An arc of the circle (cx, cy, r) between two angles in radians, measured with y down.
float Arc(float x, float y, float cx, float cy, float r, float from, float to, float width) {
  float angle = std::atan2(y - cy, x - cx);
  if (angle < from) angle += 2.0f * std::numbers::pi_v<float>;
  if (angle >= from && angle <= to) return std::abs(std::hypot(x - cx, y - cy) - r) - width;
  const float ends = std::min(std::hypot(x - cx - r * std::cos(from), y - cy - r * std::sin(from)),
                              std::hypot(x - cx - r * std::cos(to), y - cy - r * std::sin(to)));
  return ends - width;
}

constexpr Rgba kClear{};
constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kInk{0.25f, 0.16f, 0.10f, 1.0f};
constexpr Rgba kRed{0.90f, 0.22f, 0.20f, 1.0f};

// A round face; the mood picks the colour, the eyes and the mouth. Four of each kind, so that
// the pictures the panels draw at random differ.
Rgba Face(float x, float y, bool happy, int variant) {
  const Rgba skin = happy ? Rgba{1.0f, 0.82f, 0.22f, 1.0f} : Rgba{0.62f, 0.76f, 0.95f, 1.0f};
  const Rgba rim = happy ? Rgba{0.88f, 0.58f, 0.08f, 1.0f} : Rgba{0.34f, 0.48f, 0.78f, 1.0f};
  const float face = Circle(x, y, 0.5f, 0.5f, 0.46f);
  if (face > 0.0f) return kClear;
  if (face > -0.03f) return rim;
  const bool closedEyes = variant % 2 == 1;
  for (const float ex : {0.34f, 0.66f}) {
    const float eye = closedEyes ? Arc(x, y, ex, 0.42f, 0.06f, std::numbers::pi_v<float>, 2.0f * std::numbers::pi_v<float>, 0.018f)
                                 : Circle(x, y, ex, 0.40f, 0.055f);
    if (eye < 0.0f) return kInk;
  }
  if (happy) {
    if (variant >= 2) {
      // An open laugh with a tongue.
      const float mouth = std::max(Circle(x, y, 0.5f, 0.58f, 0.22f), 0.58f - y);
      if (mouth < 0.0f) return Circle(x, y, 0.5f, 0.82f, 0.10f) < 0.0f ? kRed : kInk;
    } else if (Arc(x, y, 0.5f, 0.52f, 0.22f, 0.35f, std::numbers::pi_v<float> - 0.35f, 0.025f) < 0.0f) {
      return kInk;
    }
    if (variant == 3 && (Circle(x, y, 0.22f, 0.60f, 0.06f) < 0.0f || Circle(x, y, 0.78f, 0.60f, 0.06f) < 0.0f)) {
      return {1.0f, 0.55f, 0.45f, 1.0f};
    }
    return skin;
  }
  if (variant >= 2) {
    if (Circle(x, y, 0.5f, 0.72f, 0.09f) < 0.0f) return kInk;
  } else if (Arc(x, y, 0.5f, 0.86f, 0.20f, std::numbers::pi_v<float> + 0.5f, 2.0f * std::numbers::pi_v<float> - 0.5f, 0.025f) < 0.0f) {
    return kInk;
  }
  if (variant % 2 == 0 && Circle(x, y, 0.72f, 0.56f, 0.045f) < 0.0f) return {0.30f, 0.60f, 1.0f, 1.0f};
  return skin;
}

// White icons drawn on the buttons' coloured backgrounds.
Rgba Ink(float distance) { return distance < 0.0f ? kWhite : kClear; }

float Restart(float x, float y) {
  const float pi = std::numbers::pi_v<float>;
  return std::min(Arc(x, y, 0.5f, 0.52f, 0.28f, -0.5f * pi + 0.6f, 1.5f * pi - 0.2f, 0.06f),
                  Triangle(x, y, 0.50f, 0.08f, 0.72f, 0.24f, 0.50f, 0.38f));
}

float Pause(float x, float y) { return std::min(Box(x, y, 0.26f, 0.20f, 0.42f, 0.80f), Box(x, y, 0.58f, 0.20f, 0.74f, 0.80f)); }

float Hint(float x, float y) {
  return std::min({Circle(x, y, 0.5f, 0.40f, 0.24f), Box(x, y, 0.40f, 0.60f, 0.60f, 0.74f), Box(x, y, 0.42f, 0.78f, 0.58f, 0.84f)});
}

float Skip(float x, float y) {
  return std::min({Triangle(x, y, 0.18f, 0.22f, 0.50f, 0.50f, 0.18f, 0.78f), Triangle(x, y, 0.48f, 0.22f, 0.80f, 0.50f, 0.48f, 0.78f),
                   Box(x, y, 0.80f, 0.22f, 0.86f, 0.78f)});
}

float Undo(float x, float y) {
  const float pi = std::numbers::pi_v<float>;
  return std::min(Arc(x, y, 0.52f, 0.56f, 0.24f, -0.5f * pi, 0.5f * pi, 0.06f),
                  std::min(Segment(x, y, 0.30f, 0.32f, 0.52f, 0.32f, 0.06f), Triangle(x, y, 0.16f, 0.32f, 0.36f, 0.14f, 0.36f, 0.50f)));
}

float Skin(float x, float y) {
  const float ball = Circle(x, y, 0.5f, 0.5f, 0.32f);
  const float stripe = std::abs(y - 0.5f - (x - 0.5f) * 0.4f) - 0.05f;
  return std::max(ball, -stripe);
}

float Speaker(float x, float y) {
  return std::min({Box(x, y, 0.16f, 0.38f, 0.32f, 0.62f), Triangle(x, y, 0.28f, 0.38f, 0.52f, 0.16f, 0.52f, 0.84f)});
}

float Waves(float x, float y) {
  return std::min(Arc(x, y, 0.52f, 0.5f, 0.14f, -0.8f, 0.8f, 0.035f), Arc(x, y, 0.52f, 0.5f, 0.28f, -0.8f, 0.8f, 0.035f));
}

float Cross(float x, float y) {
  return std::min(Segment(x, y, 0.62f, 0.36f, 0.86f, 0.64f, 0.045f), Segment(x, y, 0.86f, 0.36f, 0.62f, 0.64f, 0.045f));
}

float Phone(float x, float y) {
  const float body = Box(x, y, 0.36f, 0.16f, 0.64f, 0.84f);
  const float screen = Box(x, y, 0.41f, 0.24f, 0.59f, 0.70f);
  return std::max(body, -screen);
}

float Shakes(float x, float y) {
  return std::min({Segment(x, y, 0.24f, 0.34f, 0.24f, 0.66f, 0.03f), Segment(x, y, 0.14f, 0.40f, 0.14f, 0.60f, 0.03f),
                   Segment(x, y, 0.76f, 0.34f, 0.76f, 0.66f, 0.03f), Segment(x, y, 0.86f, 0.40f, 0.86f, 0.60f, 0.03f)});
}

float PhoneOff(float x, float y) {
  return std::min(Phone(x, y), Segment(x, y, 0.18f, 0.18f, 0.82f, 0.82f, 0.045f));
}

}  // namespace

void BakePanels(const std::filesystem::path& out) {
  constexpr int kFace = 256;
  for (int variant = 0; variant < 4; ++variant) {
    const std::string number = std::to_string(variant + 1);
    WritePicture(out / "Emojis" / ("emoji_completed" + number + ".png"), kFace,
                 [variant](float x, float y) { return Face(x, y, true, variant); });
    WritePicture(out / "Emojis" / ("emoji_failed" + number + ".png"), kFace,
                 [variant](float x, float y) { return Face(x, y, false, variant); });
  }
  constexpr int kIcon = 128;
  const std::filesystem::path icons = out / "UI" / "Icons";
  const std::vector<std::pair<const char*, float (*)(float, float)>> shapes = {
      {"Restart", Restart}, {"Pause", Pause}, {"Hint", Hint},       {"Skip", Skip},         {"Undo", Undo},
      {"Skin", Skin},       {"Vibrate", [](float x, float y) { return std::min(Phone(x, y), Shakes(x, y)); }},
      {"NotVibrate", PhoneOff},
      {"Sound", [](float x, float y) { return std::min(Speaker(x, y), Waves(x, y)); }},
      {"NotSound", [](float x, float y) { return std::min(Speaker(x, y), Cross(x, y)); }},
      {"Video", [](float x, float y) {
         return std::max(Box(x, y, 0.14f, 0.24f, 0.86f, 0.76f), -Triangle(x, y, 0.42f, 0.36f, 0.62f, 0.50f, 0.42f, 0.64f));
       }},
  };
  for (const auto& [name, shape] : shapes) {
    WritePicture(icons / (std::string(name) + ".png"), kIcon, [shape = shape](float x, float y) { return Ink(shape(x, y)); });
  }
}

}  // namespace pellora
