/*
 * Draws the white button icons as 128 x 128 RGBA PNGs, from formulas instead of artwork. Each icon
 * is a function giving a distance at a point, negative inside the shape: min joins shapes, and max
 * with a negated shape cuts a hole. BakePanels pairs these functions with file names, Ink turns
 * the sign into white or clear, and WritePicture samples the result and hands the bytes to
 * WritePng. The icons share no state, so their order does not matter.
 */
#include "bake_panels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/color.h"
#include "png_writer.h"
#include "ui/shape_distances.h"

namespace pellora {
namespace {

// A picture is drawn back to front: `paint` returns the colour at a point in unit coordinates,
// x right and y down from the top-left corner; a few samples per pixel smooth the edges.
void WritePicture(const std::filesystem::path& file, int size, const std::function<Color(float, float)>& paint) {
  constexpr int kSamples = 3;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      Color sum{0.0f, 0.0f, 0.0f, 0.0f};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at 1/6, 1/2 and 5/6 of the pixel on each axis, so they are evenly spaced
          // across pixel borders too.
          const float x =
              (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size);
          const float y =
              (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size);
          const Color c = paint(x, y);
          // Colour is weighted by alpha, so clear samples add nothing and cannot darken an edge.
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      }
      const float alpha = sum.a / (kSamples * kSamples);
      // Colour is divided by the summed alpha, but alpha by all nine samples. With 4 of 9 samples
      // white, each colour sum is 4 and comes back as 4 / 4 = 1, byte 255, while alpha is 4 / 9,
      // byte 113. A wholly clear pixel would divide by zero, so it gets 0 instead.
      const float unmix = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
      const std::size_t at =
          (static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(column)) * 4;
      const float channels[4] = {sum.r * unmix, sum.g * unmix, sum.b * unmix, alpha};
      for (std::size_t i = 0; i < 4; ++i) {
        pixels[at + i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
      }
    }
  }
  WritePng(file, size, size, 4, pixels);
}

// The width is measured from the centre line to the edge, so the stroke is twice as thick. The two
// ends must differ, or the division below is 0 / 0.
float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
  const float dx = bx - ax;
  const float dy = by - ay;
  // The nearest point is held between the ends, which rounds the caps: the stroke reaches one
  // width past each end.
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - ax - dx * t, y - ay - dy * t) - width;
}

float Box(float x, float y, float x0, float y0, float x1, float y1) {
  // The sign is exact, but the value falls short outside a corner: 0.03 right of it and 0.04 below
  // gives 0.04, not 0.05. Ink needs just the sign.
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
  // Inside, the three side distances share one sign, which depends on the winding; each max
  // handles one winding. No point lies beyond all three sides at once, so the other max cannot
  // turn negative by mistake.
  return std::min(std::max({ab, bc, ca}), std::max({-ab, -bc, -ca}));
}

constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// White icons drawn on the buttons' coloured backgrounds.
Color Ink(float distance) { return distance < 0.0f ? kWhite : kClear; }

float Restart(float x, float y) {
  const float pi = std::numbers::pi_v<float>;
  // The two angles span 0.8 radians less than a full turn, leaving an opening for the arrowhead.
  return std::min(Arc(x, y, 0.5f, 0.52f, 0.28f, -0.5f * pi + 0.6f, 1.5f * pi - 0.2f, 0.06f),
                  Triangle(x, y, 0.50f, 0.08f, 0.72f, 0.24f, 0.50f, 0.38f));
}

float Pause(float x, float y) {
  return std::min(Box(x, y, 0.26f, 0.20f, 0.42f, 0.80f), Box(x, y, 0.58f, 0.20f, 0.74f, 0.80f));
}

float Hint(float x, float y) {
  return std::min(
      {Circle(x, y, 0.5f, 0.40f, 0.24f), Box(x, y, 0.40f, 0.60f, 0.60f, 0.74f), Box(x, y, 0.42f, 0.78f, 0.58f, 0.84f)});
}

float Skip(float x, float y) {
  // The first tip reaches 0.50 and the second triangle starts at 0.48, so the two join without a
  // gap.
  return std::min({Triangle(x, y, 0.18f, 0.22f, 0.50f, 0.50f, 0.18f, 0.78f),
                   Triangle(x, y, 0.48f, 0.22f, 0.80f, 0.50f, 0.48f, 0.78f), Box(x, y, 0.80f, 0.22f, 0.86f, 0.78f)});
}

float Undo(float x, float y) {
  const float pi = std::numbers::pi_v<float>;
  // The stroke's height, 0.32, is the arc's centre less its radius, 0.56 - 0.24, and both use
  // width 0.06. Change them together or the join shows a step.
  return std::min(Arc(x, y, 0.52f, 0.56f, 0.24f, -0.5f * pi, 0.5f * pi, 0.06f),
                  std::min(Segment(x, y, 0.30f, 0.32f, 0.52f, 0.32f, 0.06f),
                           Triangle(x, y, 0.16f, 0.32f, 0.36f, 0.14f, 0.36f, 0.50f)));
}

// A painter's palette: the skins are the ball's colours. Its paint wells and thumb hole are cut
// out, so the button's own colour shows through; a ball with a stripe read as a "no" sign.
float Skin(float x, float y) {
  const float board = std::max(Circle(x, y, 0.5f, 0.5f, 0.34f), -Circle(x, y, 0.74f, 0.74f, 0.17f));
  const float wells = std::min({Circle(x, y, 0.34f, 0.40f, 0.065f), Circle(x, y, 0.50f, 0.28f, 0.065f),
                                Circle(x, y, 0.68f, 0.36f, 0.065f), Circle(x, y, 0.33f, 0.60f, 0.065f)});
  const float thumb = Circle(x, y, 0.52f, 0.62f, 0.07f);
  return std::max(board, -std::min(wells, thumb));
}

float Speaker(float x, float y) {
  return std::min({Box(x, y, 0.16f, 0.38f, 0.32f, 0.62f), Triangle(x, y, 0.28f, 0.38f, 0.52f, 0.16f, 0.52f, 0.84f)});
}

float Waves(float x, float y) {
  return std::min(Arc(x, y, 0.52f, 0.5f, 0.14f, -0.8f, 0.8f, 0.035f),
                  Arc(x, y, 0.52f, 0.5f, 0.28f, -0.8f, 0.8f, 0.035f));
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

float PhoneOff(float x, float y) { return std::min(Phone(x, y), Segment(x, y, 0.18f, 0.18f, 0.82f, 0.82f, 0.045f)); }

// A ball rushing right, trailing speed lines; struck through when motion is off.
float Rushing(float x, float y) {
  return std::min({Circle(x, y, 0.64f, 0.5f, 0.19f), Segment(x, y, 0.14f, 0.36f, 0.36f, 0.36f, 0.035f),
                   Segment(x, y, 0.08f, 0.5f, 0.36f, 0.5f, 0.035f), Segment(x, y, 0.14f, 0.64f, 0.36f, 0.64f, 0.035f)});
}

float Still(float x, float y) {
  const float slash = Segment(x, y, 0.18f, 0.18f, 0.82f, 0.82f, 0.045f);
  // Subtracting 0.04 widens the slash, and that wider band is cut from the ball before the slash
  // itself is added. A clear gap of 0.04, about 5 pixels, keeps white from merging with white.
  return std::min(std::max(Rushing(x, y), -(slash - 0.04f)), slash);
}

}  // namespace

void BakePanels(const std::filesystem::path& out) {
  constexpr int kIcon = 128;
  const std::filesystem::path icons = out / "UI" / "Icons";
  // Plain function pointers, so a lambda here cannot capture. The name becomes the file's name.
  const std::vector<std::pair<const char*, float (*)(float, float)>> shapes = {
      {"Restart", Restart},
      {"Pause", Pause},
      {"Hint", Hint},
      {"Skip", Skip},
      {"Undo", Undo},
      {"Skin", Skin},
      {"Vibrate", [](float x, float y) { return std::min(Phone(x, y), Shakes(x, y)); }},
      {"NotVibrate", PhoneOff},
      {"Sound", [](float x, float y) { return std::min(Speaker(x, y), Waves(x, y)); }},
      {"NotSound", [](float x, float y) { return std::min(Speaker(x, y), Cross(x, y)); }},
      {"Motion", Rushing},
      {"NotMotion", Still},
      {"Video",
       [](float x, float y) {
         return std::max(Box(x, y, 0.14f, 0.24f, 0.86f, 0.76f),
                         -Triangle(x, y, 0.42f, 0.36f, 0.62f, 0.50f, 0.42f, 0.64f));
       }},
  };
  for (const auto& [name, shape] : shapes) {
    WritePicture(icons / (std::string(name) + ".png"), kIcon,
                 [shape = shape](float x, float y) { return Ink(shape(x, y)); });
  }
}

}  // namespace pellora
