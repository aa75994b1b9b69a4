/*
 * Checks text measuring, line breaking, placement and UTF-8 decoding against a made-up font whose
 * round numbers let each expected value be worked out by hand. Positions have y growing upwards,
 * so the first line of a text has the highest baseline.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include "tests/platform/render/test_font.h"

namespace pellora {
namespace {

const Font font = testing::BlockFont();

// Widths scale by the size over the font's 10 units: "ABC" at 40 is 3 * 10 * 40 / 10 = 120. "AV"
// at 10 is 10 + 10 - 2 = 18.
TEST(TextLayoutTest, LinesMeasureByAdvanceAndKerningAtTheirSize) {
  EXPECT_FLOAT_EQ(MeasureLine(font, U"ABC", 10.0f), 30.0f);
  EXPECT_FLOAT_EQ(MeasureLine(font, U"ABC", 40.0f), 120.0f);
  EXPECT_FLOAT_EQ(MeasureLine(font, U"AV", 10.0f), 18.0f);
  EXPECT_FLOAT_EQ(MeasureLine(font, U"", 10.0f), 0.0f);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInItsRectangle) {
  // 100 x 50, one line "AB" 20 wide and 10 high at size 10.
  const Rect rect{0.0f, 0.0f, 100.0f, 50.0f};
  // The baseline is 8 below the block's top: 50 - 8 = 42 for upper, 30 - 8 = 22 for middle, 10 - 8
  // = 2 for lower. The line starts at 0, (100 - 20) / 2 = 40 or 100 - 20 = 80, and each picture
  // sits 1 to the right of its pen.
  const struct {
    TextAlignment alignment;
    float firstLeft;
    float baseline;
  } cases[] = {
      {TextAlignment::UpperLeft, 1.0f, 42.0f},     {TextAlignment::UpperCenter, 41.0f, 42.0f},
      {TextAlignment::UpperRight, 81.0f, 42.0f},   {TextAlignment::MiddleLeft, 1.0f, 22.0f},
      {TextAlignment::MiddleCenter, 41.0f, 22.0f}, {TextAlignment::LowerRight, 81.0f, 2.0f},
  };
  for (const auto& c : cases) {
    const std::vector<PlacedGlyph> glyphs = LayoutText(font, "AB", 10.0f, rect, c.alignment);
    ASSERT_EQ(glyphs.size(), 2u) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(glyphs[0].box.xMin, c.firstLeft) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(glyphs[1].box.xMin, c.firstLeft + 10.0f) << static_cast<int>(c.alignment);
    // The picture reaches 8 above the baseline and 2 below it.
    EXPECT_FLOAT_EQ(glyphs[0].box.yMax, c.baseline + 8.0f) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(glyphs[0].box.yMin, c.baseline - 2.0f) << static_cast<int>(c.alignment);
  }
}

// The '?' is at (50, 50) in the 100 x 100 atlas, 8 wide and 10 high, with rows counted from the
// top. It covers rows 50 to 60, which from the bottom is 1 - 0.60 = 0.40 up to 0.50.
TEST(TextLayoutTest, GlyphsShowTheirPartOfTheAtlasCountedFromTheBottom) {
  const std::vector<PlacedGlyph> glyphs = LayoutText(font, "#", 10.0f, {0, 0, 100, 100}, TextAlignment::UpperLeft);
  ASSERT_EQ(glyphs.size(), 1u) << "a character the font lacks shows as '?'";
  EXPECT_FLOAT_EQ(glyphs[0].uv.xMin, 0.50f);
  EXPECT_FLOAT_EQ(glyphs[0].uv.xMax, 0.58f);
  EXPECT_FLOAT_EQ(glyphs[0].uv.yMin, 0.40f);
  EXPECT_FLOAT_EQ(glyphs[0].uv.yMax, 0.50f);
}

TEST(TextLayoutTest, LongLinesWrapBetweenWordsAndNewlinesBreak) {
  const struct {
    const char* text;
    float width;
    std::vector<float> baselines;
  } cases[] = {
      // "AB CD" is 50 wide: it fits in 50, not in 49.
      {"AB CD", 50.0f, {22}},
      {"AB CD", 49.0f, {22, 12}},
      // A word wider than the rectangle keeps a line of its own and spills over.
      {"ABCDEFGH IJ", 30.0f, {22, 12}},
      {"AB\nCD\n", 100.0f, {22, 12}},
  };
  for (const auto& c : cases) {
    // Lines are 10 apart from the top of a rectangle 30 high, each baseline 8 below its line's top.
    const std::vector<PlacedGlyph> glyphs =
        LayoutText(font, c.text, 10.0f, {0, 0, c.width, 30}, TextAlignment::UpperLeft);
    std::vector<float> baselines;
    for (const PlacedGlyph& glyph : glyphs) {
      const float baseline = glyph.box.yMax - 8.0f;
      // Glyphs on the same baseline as the one before add nothing, which leaves one entry a line.
      // The newline that ends "AB\nCD\n" places no glyph, so no third baseline appears.
      if (baselines.empty() || baselines.back() != baseline) baselines.push_back(baseline);
    }
    EXPECT_EQ(baselines, c.baselines) << c.text << " in " << c.width;
    EXPECT_FLOAT_EQ(glyphs.front().box.xMin, 1.0f) << "every line starts at the left edge: " << c.text;
  }
}

TEST(TextLayoutTest, Utf8DecodesAndBrokenBytesBecomeOneReplacementEach) {
  // The literal is split because a hex escape takes in every hex digit that follows, and B is one.
  EXPECT_EQ(DecodeUtf8("A\xC3\x97"
                       "B"),
            U"A\u00D7B");
  EXPECT_EQ(DecodeUtf8("\xE2\x80\xA6"), U"\u2026");
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x99\x82"), U"\U0001F642");
  EXPECT_EQ(DecodeUtf8("A\xC3"), U"A\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "B"),
            U"\uFFFDB");
  // Only the lead byte is replaced: the B after it is no continuation byte and is still decoded as
  // itself.
  EXPECT_EQ(DecodeUtf8("\xC3"
                       "B"),
            U"\uFFFDB");
}

}  // namespace
}  // namespace pellora
