#include "progress/skin_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pellora {
namespace {

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

struct Direction {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

double Dot(const Direction& a, const Direction& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Direction Normalized(const Direction& d) {
  const double length = std::sqrt(Dot(d, d));
  return {d.x / length, d.y / length, d.z / length};
}

// The ball's disc fills this much of the picture's half-width, squared.
constexpr double DiscSquared = 0.94;
// Samples per pixel along each axis on the ball's rim, for a smooth edge; inside the disc the
// texture is magnified, so one sample a pixel loses nothing.
constexpr int RimSamples = 3;

// Bilinear, wrapping round horizontally (the seam of the common layout) and clamped vertically.
Rgb Sample(const Texture& texture, double u, double v) {
  const double x = u * texture.width - 0.5;
  const double y = (1.0 - v) * texture.height - 0.5;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0;
  const double fy = y - y0;
  const auto at = [&texture](int px, int py) {
    const int wrapped = ((px % texture.width) + texture.width) % texture.width;
    const int clamped = std::clamp(py, 0, texture.height - 1);
    const std::size_t texel =
        static_cast<std::size_t>(clamped) * static_cast<std::size_t>(texture.width) + static_cast<std::size_t>(wrapped);
    const std::uint8_t* p = &texture.pixels[texel * 4];
    return Rgb{p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
  };
  const auto mix = [](const Rgb& a, const Rgb& b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
  };
  return mix(mix(at(x0, y0), at(x0 + 1, y0), fx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

class Painter {
 public:
  Painter(const Texture& skin, SkinLayout layout) : skin_(skin), layout_(layout) {}

  // The lit colour where the ball shows at (px, py), from -1 to 1 across the picture; false
  // off the ball.
  bool Shade(double px, double py, Rgb& colour) const {
    const double rr = px * px + py * py;
    if (rr > DiscSquared) return false;
    const Direction n = Normalized({px, py, std::sqrt(DiscSquared - rr)});
    // Towards the viewer is +Z here; the ball's own frame is turned about X by the tilt.
    const Direction d{n.x, n.y * cosTilt_ + n.z * sinTilt_, -n.y * sinTilt_ + n.z * cosTilt_};
    const SkinUv uv = SkinTextureUv(layout_, d.x, d.y, d.z, d.y < 0.0);
    const Rgb base = Sample(skin_, uv.u, uv.v);
    const double diffuse = 0.38 + 0.62 * std::max(0.0, Dot(n, light_));
    const double shine = 0.35 * std::pow(std::max(0.0, Dot(n, halfway_)), 48.0);
    colour = {base.r * diffuse + shine, base.g * diffuse + shine, base.b * diffuse + shine};
    return true;
  }

 private:
  const Texture& skin_;
  SkinLayout layout_;
  Direction light_ = Normalized({-0.45, 0.6, 0.65});
  Direction halfway_ = Normalized({light_.x, light_.y, light_.z + 1.0});
  double cosTilt_ = std::cos(0.45);
  double sinTilt_ = std::sin(0.45);
};

std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

Texture PaintSkinPreview(const Texture& skin, SkinLayout layout) {
  const Painter painter(skin, layout);
  constexpr int size = SkinPreviewSize;
  Texture picture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4), 0)};
  const double pixel = 2.0 / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double left = x * pixel - 1.0;
      const double top = 1.0 - y * pixel;
      // Wholly on the ball when its farthest corner is.
      const double farX = std::max(std::fabs(left), std::fabs(left + pixel));
      const double farY = std::max(std::fabs(top), std::fabs(top - pixel));
      const int samples = farX * farX + farY * farY <= DiscSquared ? 1 : RimSamples;
      Rgb sum;
      int covered = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          Rgb colour;
          if (!painter.Shade(left + (sx + 0.5) * pixel / samples, top - (sy + 0.5) * pixel / samples, colour)) continue;
          sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b};
          ++covered;
        }
      }
      if (covered == 0) continue;
      std::uint8_t* out = &picture.pixels[(static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4];
      out[0] = Channel(sum.r / covered);
      out[1] = Channel(sum.g / covered);
      out[2] = Channel(sum.b / covered);
      out[3] = Channel(static_cast<double>(covered) / (samples * samples));
    }
  }
  return picture;
}

}  // namespace pellora
