#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/resources/texture.h"

namespace pellora {

class Resources;

// Where a glyph's picture lies in the atlas and how it sits on the line, in atlas pixels.
struct Glyph {
  float advance = 0.0f;
  // The picture's top-left corner in the atlas (rows from the top) and its size; zero for
  // glyphs without ink, such as the space.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The picture's left edge right of the pen and its top edge above the baseline.
  int left = 0;
  int top = 0;
};

// A font baked into an atlas of signed distances: alpha 0.5 on the outline, more inside.
// Metrics are in atlas pixels at `size` pixels per em.
struct Font {
  float size = 1.0f;
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineGap = 0.0f;
  // Atlas pixels from the outline to where the distances run out.
  float spread = 0.0f;
  int atlasWidth = 1;
  int atlasHeight = 1;
  std::map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, float> kerning;
  std::shared_ptr<const Texture> atlas;

  // Null when the font has no such glyph.
  const Glyph* Find(char32_t code) const;
  float Kerning(char32_t left, char32_t right) const;
  float LineHeight() const { return ascent + descent + lineGap; }
};

// The font files of the baker: "<path>.font" for the metrics (JSON, but not a template as a
// ".json" file would be), "<path>.atlas" for the atlas: its distances, one byte a pixel, row by
// row from the top.
inline constexpr const char* DefaultFontPath = "Fonts/Quicksand";

// Reads the metrics JSON of `file`; the atlas is left to the caller. Throws ResourceError
// naming the file and the field.
Font ParseFont(std::string_view file, std::string_view bytes);
// Both files of the font at resource path `path`; throws ResourceError.
std::shared_ptr<const Font> LoadFont(Resources& resources, std::string_view path);

}  // namespace pellora
