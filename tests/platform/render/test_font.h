#pragma once

#include "platform/render/font.h"

namespace pellora::testing {

// A font of easy numbers: 10 units per em, every glyph of 'A'..'Z', '?' and the space 10
// wide with an 8 x 10 picture from the baseline up to 8 units, ascent 8, descent 2, so
// a line is 10 high; "AV" kerns by -2.
inline Font BlockFont() {
  Font font;
  font.size = 10.0f;
  font.ascent = 8.0f;
  font.descent = 2.0f;
  font.atlasWidth = 100;
  font.atlasHeight = 100;
  for (char32_t code = U'A'; code <= U'Z'; ++code) font.glyphs[code] = {10.0f, 0, 0, 8, 10, 1, 8};
  font.glyphs[U'?'] = {10.0f, 50, 50, 8, 10, 1, 8};
  font.glyphs[U' '] = {10.0f, 0, 0, 0, 0, 0, 0};
  font.kerning[{U'A', U'V'}] = -2.0f;
  return font;
}

}  // namespace pellora::testing
