// The ball skins, drawn on the sphere itself: each skin is a colour for every direction from
// the ball's centre, and each texture is made by looking that colour up through the layout that
// the game's ball meshes and skin previews use (progress/skin_layout.h), so they always agree.
//
//   1. Pictures and the PNG writer
//   2. From the texture back to the ball
//   3. The six skins
//   4. Textures
//   5. The baker

#include "bake_skins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "png_writer.h"

#include "progress/skin_layout.h"

namespace pellora {
namespace {

// 1. Pictures and the PNG writer ------------------------------------------------------------

constexpr double Pi = 3.14159265358979323846;
constexpr int TextureSize = 256;
// Samples per texel along each axis, for smooth edges.
constexpr int Supersample = 3;

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

struct Direction3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

double Dot(const Direction3& a, const Direction3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Direction3 Cross(const Direction3& a, const Direction3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Direction3 Normalized(const Direction3& d) {
  const double length = std::sqrt(Dot(d, d));
  return {d.x / length, d.y / length, d.z / length};
}
// Polar angle theta from +Y, azimuth phi from +X towards +Z.
Direction3 FromAngles(double theta, double phi) {
  return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

// 8-bit RGBA, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h * 4), 0) {}

  void Set(int x, int y, const Rgb& colour, double alpha) {
    const auto channel = [](double value) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
    };
    std::uint8_t* pixel = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    pixel[0] = channel(colour.r);
    pixel[1] = channel(colour.g);
    pixel[2] = channel(colour.b);
    pixel[3] = channel(alpha);
  }
};

void WritePicture(const std::filesystem::path& file, const Picture& picture) {
  WritePng(file, picture.width, picture.height, 4, picture.pixels);
}

std::size_t ColourCount(const Picture& picture) {
  std::vector<std::uint32_t> colours;
  colours.reserve(picture.pixels.size() / 4);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    colours.push_back(static_cast<std::uint32_t>(picture.pixels[i]) << 24 | picture.pixels[i + 1] << 16 |
                      picture.pixels[i + 2] << 8 | picture.pixels[i + 3]);
  }
  std::sort(colours.begin(), colours.end());
  return static_cast<std::size_t>(std::unique(colours.begin(), colours.end()) - colours.begin());
}

// A smooth gradient can need a few hundred colours, too many for a palette, and then ships as
// RGB at three times the bytes. Rounding each channel to 7 bits moves no pixel by more than one
// step in 255, which nobody sees on a ball, and mostly brings it under a palette's 256.
void FitPalette(Picture& picture) {
  constexpr std::size_t PaletteColours = 256;
  if (ColourCount(picture) <= PaletteColours) return;
  for (std::uint8_t& channel : picture.pixels) {
    const long level = std::lround(channel * 127.0 / 255.0);
    channel = static_cast<std::uint8_t>(std::lround(static_cast<double>(level) * 255.0 / 127.0));
  }
}

// 2. From the texture back to the ball -------------------------------------------------------

using Layout = SkinLayout;

constexpr double DiscRadius = SkinDiscRadius;

// The direction whose colour belongs at (u, v). Texels outside the UV1 discs take the colour of
// the nearest rim, so filtering near a rim never mixes in a colour the ball does not have.
Direction3 LayoutDirection(Layout layout, double u, double v) {
  if (layout == Layout::Common) return FromAngles(Pi * (1.0 - v), 2.0 * Pi * u);
  const bool lowerHalf = u >= 0.5;
  const double dx = u - (lowerHalf ? 0.75 : 0.25);
  const double dy = v - 0.5;
  const double r = std::min(std::hypot(dx, dy), DiscRadius);
  const double fromPole = r / DiscRadius * (Pi / 2.0);
  const Direction3 upper = FromAngles(fromPole, std::atan2(dy, dx));
  return lowerHalf ? Direction3{upper.x, -upper.y, upper.z} : upper;
}

// 3. The six skins --------------------------------------------------------------------------

double Smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Points spread evenly over the ball.
std::vector<Direction3> SpreadPoints(int count) {
  std::vector<Direction3> points;
  const double golden = Pi * (3.0 - std::sqrt(5.0));
  for (int i = 0; i < count; ++i) {
    const double y = 1.0 - 2.0 * (i + 0.5) / count;
    const double ring = std::sqrt(1.0 - y * y);
    points.push_back({ring * std::cos(golden * i), y, ring * std::sin(golden * i)});
  }
  return points;
}

// Skin 1: a coral ball with a white band round its middle, like a striped pool ball.
Rgb Striped(const Direction3& d) {
  const Rgb coral{0.95, 0.36, 0.30};
  const Rgb cream{0.99, 0.96, 0.90};
  const Rgb edge{0.70, 0.18, 0.16};
  const double band = std::abs(d.y);
  if (band < 0.20) return cream;
  if (band < 0.25) return edge;
  return coral;
}

// Skin 2: a beach ball, six bright panels meeting at white caps.
Rgb BeachBall(const Direction3& d) {
  static const std::array<Rgb, 6> panels = {Rgb{0.93, 0.20, 0.22}, Rgb{0.99, 0.82, 0.18}, Rgb{0.16, 0.52, 0.92},
                                            Rgb{0.98, 0.98, 0.96}, Rgb{0.20, 0.74, 0.38}, Rgb{0.99, 0.55, 0.15}};
  if (std::abs(d.y) > 0.93) return {0.98, 0.98, 0.96};
  double phi = std::atan2(d.z, d.x);
  if (phi < 0.0) phi += 2.0 * Pi;
  const int panel = std::min(static_cast<int>(phi / (2.0 * Pi) * 6.0), 5);
  return panels[static_cast<std::size_t>(panel)];
}

// Skin 3: a checker of teal and white, eight cells round and four from pole to pole.
Rgb Checker(const Direction3& d) {
  double phi = std::atan2(d.z, d.x);
  if (phi < 0.0) phi += 2.0 * Pi;
  const int around = static_cast<int>(phi / (2.0 * Pi) * 8.0);
  const int down = static_cast<int>(std::acos(std::clamp(d.y, -1.0, 1.0)) / Pi * 4.0);
  return (around + down) % 2 == 0 ? Rgb{0.07, 0.60, 0.62} : Rgb{0.96, 0.98, 0.97};
}

// Skin 4: golden five-pointed stars on a night sky.
Rgb Stars(const Direction3& d) {
  static const std::vector<Direction3> centres = SpreadPoints(14);
  const Rgb night{0.08, 0.11, 0.32};
  const Rgb gold{1.00, 0.84, 0.25};
  for (const Direction3& c : centres) {
    if (Dot(d, c) < 0.85) continue;
    const Direction3 up = std::abs(c.y) > 0.9 ? Direction3{1.0, 0.0, 0.0} : Direction3{0.0, 1.0, 0.0};
    const Direction3 across = Normalized(Cross(up, c));
    const Direction3 along = Cross(c, across);
    const double x = Dot(d, across);
    const double y = Dot(d, along);
    const double angle = std::atan2(y, x) + Pi / 2.0;
    const double fraction = angle * 5.0 / (2.0 * Pi) - std::floor(angle * 5.0 / (2.0 * Pi));
    const double tip = std::abs(2.0 * fraction - 1.0);
    const double outer = 0.24;
    const double reach = outer * (0.42 + 0.58 * (1.0 - tip));
    if (std::hypot(x, y) < reach) return gold;
  }
  // A few faint specks between the stars.
  for (const Direction3& speck : SpreadPoints(60)) {
    if (Dot(d, speck) > 0.9993) return Mix(night, gold, 0.6);
  }
  return night;
}

// Skin 5: a sunset, yellow at the top through coral to violet at the bottom.
Rgb Sunset(const Direction3& d) {
  const Rgb yellow{1.00, 0.86, 0.35};
  const Rgb coral{0.98, 0.42, 0.42};
  const Rgb violet{0.36, 0.18, 0.55};
  const double t = (1.0 - d.y) / 2.0;
  const Rgb colour = t < 0.5 ? Mix(yellow, coral, Smooth(0.0, 0.5, t)) : Mix(coral, violet, Smooth(0.5, 1.0, t));
  // A soft glow where the sun sets.
  const double glow = std::exp(-std::pow((d.y - 0.05) / 0.06, 2.0)) * 0.25;
  return Mix(colour, {1.0, 0.97, 0.85}, glow);
}

// Skin 6: white polka dots on leaf green.
Rgb PolkaDots(const Direction3& d) {
  static const std::vector<Direction3> dots = SpreadPoints(20);
  for (const Direction3& dot : dots) {
    if (Dot(d, dot) > 0.955) return {0.98, 0.99, 0.95};
  }
  return {0.30, 0.72, 0.30};
}

struct Skin {
  int id = 0;
  Layout layout = Layout::Common;
  Rgb (*colour)(const Direction3&) = nullptr;
};

// Every ball but the player's: pewter with three thin darker seams at right angles, so it
// reads on the ivory tiles by lightness alone, never by hue, and shows its roll whichever
// way it turns.
Rgb NeutralSeams(const Direction3& d) {
  const Rgb pewter{0.56, 0.59, 0.64};
  const Rgb seam{0.34, 0.36, 0.41};
  const double nearest = std::min({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
  return Mix(seam, pewter, Smooth(0.035, 0.07, nearest));
}

// Ids 1 and 2 wear the common model, 3 to 6 the UV1 model, as the catalogue has them.
const std::array<Skin, 6> Skins = {Skin{1, Layout::Common, &Striped}, Skin{2, Layout::Common, &BeachBall},
                                   Skin{3, Layout::UV1, &Checker},    Skin{4, Layout::UV1, &Stars},
                                   Skin{5, Layout::UV1, &Sunset},     Skin{6, Layout::UV1, &PolkaDots}};

// 4. Textures --------------------------------------------------------------------------------

Picture SkinTexture(const Skin& skin, int width = TextureSize, int height = TextureSize) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb sum;
      for (int sy = 0; sy < Supersample; ++sy) {
        for (int sx = 0; sx < Supersample; ++sx) {
          const double u = (x + (sx + 0.5) / Supersample) / width;
          const double v = 1.0 - (y + (sy + 0.5) / Supersample) / height;
          const Rgb c = skin.colour(LayoutDirection(skin.layout, u, v));
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      const double n = Supersample * Supersample;
      picture.Set(x, y, {sum.r / n, sum.g / n, sum.b / n}, 1.0);
    }
  }
  return picture;
}

// The ball as the skin panel shows it: lit from the upper left and turned a little towards
// the viewer's top, so the pattern's curve shows.
}  // namespace

// 5. The baker ------------------------------------------------------------------------------

void BakeSkins(const std::filesystem::path& out) {
  for (const Skin& skin : Skins) {
    const std::string id = std::to_string(skin.id);
    Picture texture = SkinTexture(skin);
    FitPalette(texture);
    WritePicture(out / "SkinTextures" / ("SkinTexture_" + id + ".png"), texture);
  }
  // A plain pattern needs few texels: 64 x 32 in the common layout, which every ball wears.
  WritePicture(out / "Materials" / "NeutralBall.png", SkinTexture(Skin{0, Layout::Common, &NeutralSeams}, 64, 32));
}

}  // namespace pellora
