#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pellora {

// One glyph's picture placed in a text's rectangle, and the part of the atlas it shows
// (texture coordinates from the bottom-left).
struct PlacedGlyph {
  Rect box;
  Rect uv;
};

// UTF-8 into code points; a byte that does not decode is U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// The width of one line of text at `size` units per em, in the same units.
float MeasureLine(const Font& font, std::u32string_view line, float size);

// Lays `text` out in `rect` at `size` units per em: lines break at '\n' and between words
// where a line would grow wider than the rectangle (a single word too wide keeps its line),
// and the block of lines sits where `alignment` says, spilling over the rectangle rather than
// losing lines. Characters the font lacks show as '?'.
std::vector<PlacedGlyph> LayoutText(const Font& font, std::string_view text, float size, const Rect& rect,
                                    TextAlignment alignment);

}  // namespace pellora
