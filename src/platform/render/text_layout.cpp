/*
 * Turns UTF-8 text into placed glyph boxes with their atlas coordinates. LayoutText decodes the
 * text, breaks it into lines that fit the rectangle, then walks a pen along each line from a start
 * set by the alignment. MeasureLine serves both the breaking and the alignment, so its advances
 * and kerning must stay in step with the pen's in LayoutText.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

namespace pellora {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// The glyph drawn for `code`, null when the font lacks even the stand-in.
const Glyph* Shown(const Font& font, char32_t& code) {
  if (const Glyph* glyph = font.Find(code)) return glyph;
  // The caller's code changes too, so kerning is looked up for the glyph really drawn.
  code = U'?';
  return font.Find(code);
}

// Fills each line with as many words as fit and drops the space where it wraps. A word wider than
// the line is kept whole and sticks out.
std::vector<std::u32string> BreakLines(const Font& font, const std::u32string& text, float size, float width) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  // The bound includes the end of the text, so empty text gives one empty line and a final line
  // break adds another.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    std::u32string line;
    std::size_t at = start;
    while (at < end) {
      const std::size_t space = std::min(text.find(U' ', at), end);
      const std::u32string_view word(text.data() + at, space - at);
      // Only a paragraph's first word goes without a joining space; testing the position as well
      // as the empty line keeps a leading space.
      std::u32string longer = line.empty() && at == start ? std::u32string(word) : line + U' ' + std::u32string(word);
      if (!line.empty() && MeasureLine(font, longer, size) > width) {
        lines.push_back(std::move(line));
        line = std::u32string(word);
      } else {
        line = std::move(longer);
      }
      at = space + 1;
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Relies on the alignments being numbered row by row, three to a row: step 5 gives column 2, so
// 1.0 across, and row 1, so 0.5 down.
float Fraction(TextAlignment alignment, bool horizontal) {
  const int step = static_cast<int>(alignment);
  const int column = horizontal ? step % 3 : step / 3;
  return static_cast<float>(column) * 0.5f;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(Replacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 0x2;
      code = code << 6 | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(Replacement);
      ++i;
      continue;
    }
    out.push_back(code);
    i += length;
  }
  return out;
}

float MeasureLine(const Font& font, std::u32string_view line, float size) {
  // Glyph metrics are in pixels at font.size, so a font made at 32 and drawn at 16 is scaled by
  // 0.5.
  const float scale = size / font.size;
  float width = 0.0f;
  char32_t previous = 0;
  for (char32_t code : line) {
    const Glyph* glyph = Shown(font, code);
    if (glyph == nullptr) continue;
    if (previous != 0) width += font.Kerning(previous, code);
    width += glyph->advance;
    previous = code;
  }
  return width * scale;
}

std::vector<PlacedGlyph> LayoutText(const Font& font, std::string_view text, float size, const Rect& rect,
                                    TextAlignment alignment) {
  std::vector<PlacedGlyph> placed;
  // Written this way round, the test also turns away a size that is not a number.
  if (!(size > 0.0f)) return placed;
  const float scale = size / font.size;
  const std::vector<std::u32string> lines = BreakLines(font, DecodeUtf8(text), size, rect.Width());
  const float lineHeight = font.LineHeight() * scale;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const float fy = Fraction(alignment, false);
  // Spare height is shared out by fy: a block of 40 in a height of 100 starts 30 below the top
  // when centred. A block too tall makes this negative and overflows by the same shares.
  const float top = rect.yMax - (rect.Height() - blockHeight) * fy;
  const float fx = Fraction(alignment, true);
  const auto atlasWidth = static_cast<float>(font.atlasWidth);
  const auto atlasHeight = static_cast<float>(font.atlasHeight);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const float baseline = top - font.ascent * scale - lineHeight * static_cast<float>(n);
    float pen = rect.xMin + (rect.Width() - MeasureLine(font, lines[n], size)) * fx;
    char32_t previous = 0;
    for (char32_t code : lines[n]) {
      const Glyph* glyph = Shown(font, code);
      if (glyph == nullptr) continue;
      if (previous != 0) pen += font.Kerning(previous, code) * scale;
      previous = code;
      // A glyph without a picture, such as a space, places no box but still moves the pen.
      if (glyph->width > 0 && glyph->height > 0) {
        const float x0 = pen + static_cast<float>(glyph->left) * scale;
        const float y1 = baseline + static_cast<float>(glyph->top) * scale;
        const float x1 = x0 + static_cast<float>(glyph->width) * scale;
        const Rect box{x0, y1 - static_cast<float>(glyph->height) * scale, x1, y1};
        // Atlas rows count down from the top while v runs up, hence the flip: a glyph 32 high at y
        // = 0 in an atlas of 256 spans v from 0.875 to 1.
        const Rect uv{static_cast<float>(glyph->x) / atlasWidth,
                      1.0f - static_cast<float>(glyph->y + glyph->height) / atlasHeight,
                      static_cast<float>(glyph->x + glyph->width) / atlasWidth,
                      1.0f - static_cast<float>(glyph->y) / atlasHeight};
        placed.push_back({box, uv});
      }
      pen += glyph->advance * scale;
    }
  }
  return placed;
}

}  // namespace pellora
