#include "bake_font.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "platform/render/atlas_rows.h"

namespace pellora {
namespace {

const std::filesystem::path FontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// Pixels per em in the atlas. Distances let the glyphs scale far above this and stay sharp.
constexpr float BakeSize = 36.0f;
// How far outside a glyph's outline its distances reach, in atlas pixels: room for the
// smoothing of small sizes.
constexpr int Spread = 6;
constexpr unsigned char OnEdge = 128;
constexpr int AtlasWidth = 512;
// Apart in the atlas so that sampling one glyph never picks up its neighbour.
constexpr int Gap = 1;
// Kerning below a 72nd of an em moves nothing a player can see, and half the pairs are such.
constexpr float MinKerning = BakeSize / 72.0f;

// One glyph, in atlas pixels: x and y are its corner in the atlas, left and top the offset of its
// bitmap from the pen on the baseline, with top counted upwards. The distances hold width * height
// bytes, row by row.
struct Baked {
  int code = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  float advance = 0.0f;
  std::vector<unsigned char> distances;
};

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open (install fonts-quicksand)");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shortest decimal that reads back as the same float: the game reads advances as floats,
// and a double's digits of a float (10.079999923706055 for 10.08) only fill the file.
double ShortestDecimal(float value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::strtod(std::string(text.data(), written.ptr).c_str(), nullptr);
}

Baked BakeGlyph(const stbtt_fontinfo& font, float scale, int code) {
  Baked glyph;
  glyph.code = code;
  int advance = 0;
  int bearing = 0;
  stbtt_GetCodepointHMetrics(&font, code, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale;
  int xoff = 0;
  int yoff = 0;
  unsigned char* sdf = stbtt_GetCodepointSDF(&font, scale, code, Spread, OnEdge, static_cast<float>(OnEdge) / Spread,
                                             &glyph.width, &glyph.height, &xoff, &yoff);
  // A glyph without an outline, such as the space, yields no bitmap. It keeps its advance, and its
  // zero size makes Pack and the copy loop pass over it.
  if (sdf == nullptr) {
    glyph.width = 0;
    glyph.height = 0;
    return glyph;
  }
  glyph.distances.assign(sdf, sdf + static_cast<std::ptrdiff_t>(glyph.width) * glyph.height);
  stbtt_FreeSDF(sdf, nullptr);
  glyph.left = xoff;
  // Distance of the bitmap's top row above the baseline.
  glyph.top = -yoff;
  return glyph;
}

// Shelves left to right, top to bottom; returns the atlas height used.
int Pack(std::vector<Baked>& glyphs) {
  int x = Gap;
  int y = Gap;
  int shelf = 0;
  for (Baked& glyph : glyphs) {
    if (glyph.width == 0) continue;
    // The glyph needs its width and a gap to its right: one 40 pixels wide still fits at x = 471,
    // as 471 + 40 + 1 = 512, but at 472 it starts a new shelf.
    if (x + glyph.width + Gap > AtlasWidth) {
      x = Gap;
      y += shelf + Gap;
      shelf = 0;
    }
    glyph.x = x;
    glyph.y = y;
    x += glyph.width + Gap;
    // A shelf is as tall as its tallest glyph, so the next one can start below them all.
    shelf = std::max(shelf, glyph.height);
  }
  return y + shelf + Gap;
}

}  // namespace

void BakeFont(const std::filesystem::path& out) {
  const std::vector<unsigned char> ttf = ReadFile(FontFile);
  stbtt_fontinfo font{};
  if (stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)) == 0) {
    throw std::runtime_error(FontFile.string() + ": not a TrueType font");
  }
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, BakeSize);

  std::vector<Baked> glyphs;
  for (int code = ' '; code <= '~'; ++code) glyphs.push_back(BakeGlyph(font, scale, code));
  // A power of two, as the UI's other pictures are: a software driver builds one pipeline for
  // each mix of such kinds it samples at once, and the UI then needs one.
  const int used = Pack(glyphs);
  const int height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(used)));

  // The distances one byte a pixel, as residuals of their prediction (`PredictAtlasRows`): the
  // game reads them with no decoder, which the browser's first frame would otherwise wait on.
  std::string distances(static_cast<std::size_t>(AtlasWidth) * static_cast<std::size_t>(used), '\0');
  nlohmann::json glyphList = nlohmann::json::array();
  for (const Baked& glyph : glyphs) {
    for (int row = 0; row < glyph.height; ++row) {
      for (int col = 0; col < glyph.width; ++col) {
        const std::size_t at =
            static_cast<std::size_t>(glyph.y + row) * AtlasWidth + static_cast<std::size_t>(glyph.x + col);
        distances[at] = static_cast<char>(glyph.distances[static_cast<std::size_t>(row * glyph.width + col)]);
      }
    }
    glyphList.push_back({{"code", glyph.code},
                         {"advance", ShortestDecimal(glyph.advance)},
                         {"x", glyph.x},
                         {"y", glyph.y},
                         {"width", glyph.width},
                         {"height", glyph.height},
                         {"left", glyph.left},
                         {"top", glyph.top}});
  }

  nlohmann::json kerning = nlohmann::json::array();
  for (const Baked& a : glyphs) {
    for (const Baked& b : glyphs) {
      const float kern = static_cast<float>(stbtt_GetCodepointKernAdvance(&font, a.code, b.code)) * scale;
      if (std::abs(kern) >= MinKerning) kerning.push_back({a.code, b.code, std::round(kern * 100.0f) / 100.0f});
    }
  }

  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
  const nlohmann::json metrics = {{"size", BakeSize},
                                  {"ascent", static_cast<float>(ascent) * scale},
                                  {"descent", static_cast<float>(-descent) * scale},
                                  {"lineGap", static_cast<float>(lineGap) * scale},
                                  {"spread", Spread},
                                  {"atlasWidth", AtlasWidth},
                                  {"atlasHeight", height},
                                  {"glyphs", glyphList},
                                  {"kerning", kerning}};

  const std::filesystem::path folder = out / "Fonts";
  std::filesystem::create_directories(folder);
  // Only the rows that hold glyphs: the game adds the empty rest as it reads the atlas.
  const std::filesystem::path atlasFile = folder / "Quicksand.atlas";
  std::ofstream atlas(atlasFile, std::ios::binary);
  const std::string residuals = PredictAtlasRows(distances, AtlasWidth);
  atlas.write(residuals.data(), static_cast<std::streamsize>(residuals.size()));
  if (!atlas) throw std::runtime_error(atlasFile.string() + ": cannot write");
  const std::filesystem::path metricsFile = folder / "Quicksand.font";
  std::ofstream file(metricsFile);
  file << metrics.dump() << '\n';
  if (!file) throw std::runtime_error(metricsFile.string() + ": cannot write");
}

}  // namespace pellora
