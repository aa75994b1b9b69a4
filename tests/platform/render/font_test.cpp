/*
 * Runs font loading from three sides: the shipped font through LoadFont, hand-written metrics
 * through ParseFont, and small pairs of metrics and atlas files in a temporary folder. The shipped
 * font must have glyphs, readable distances in its atlas and plausible text widths. The two tables
 * of cases go through the same calls in a loop, and a refusal arrives as a ResourceError whose
 * message must begin with the file's name and the reason.
 */
#include "platform/render/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/text_layout.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

TEST(FontTest, TheBakedFontHasEveryPrintableCharacterAndMeasuresText) {
  Resources resources(PELLORA_RESOURCE_DIR);
  const std::shared_ptr<const Font> font = LoadFont(resources, DefaultFontPath);
  // Both ends are included, so the space needs a positive advance too although it shows no ink.
  // The ASSERT ends the test before a missing glyph is dereferenced.
  for (char32_t code = U' '; code <= U'~'; ++code) {
    const Glyph* glyph = font->Find(code);
    ASSERT_NE(glyph, nullptr) << static_cast<int>(code);
    EXPECT_GT(glyph->advance, 0.0f) << static_cast<int>(code);
  }
  EXPECT_EQ(font->Find(U'\u00D7'), nullptr);
  ASSERT_NE(font->atlas, nullptr);

  // Inside the outline of a letter the distances say "in", at its picture's corner "out".
  const Glyph& l = *font->Find(U'l');
  // The distance is the fourth byte of a texel. In an atlas 16 wide, texel (2, 1) would be at (1 *
  // 16 + 2) * 4 + 3 = 75.
  const auto alpha = [&](int x, int y) {
    return font->atlas->pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(font->atlasWidth) +
                                static_cast<std::size_t>(x)) *
                                   4 +
                               3];
  };
  EXPECT_GT(alpha(l.x + l.width / 2, l.y + l.height / 2), 128);
  EXPECT_LT(alpha(l.x, l.y), 128);
  // The baked picture holds only the rows with glyphs; the rest of the atlas is read as empty.
  ASSERT_EQ(font->atlas->height, font->atlasHeight);
  ASSERT_EQ(font->atlas->pixels.size(),
            static_cast<std::size_t>(font->atlasWidth) * static_cast<std::size_t>(font->atlasHeight) * 4);
  // First byte of the last texel: its colour stays white even where its alpha, the distance, is 0.
  const std::size_t last = font->atlas->pixels.size() - 4;
  EXPECT_EQ(alpha(font->atlasWidth - 1, font->atlasHeight - 1), 0);
  EXPECT_EQ(font->atlas->pixels[last], 255) << "white under the distances";

  const float level = MeasureLine(*font, U"Level 1", 40.0f);
  // Loose bounds, 100 to 200 for seven characters at size 40, leave room for changes to the font's
  // shapes. The next check is exact, as width grows in proportion to size.
  EXPECT_GT(level, 40.0f * 2.5f);
  EXPECT_LT(level, 40.0f * 5.0f);
  EXPECT_FLOAT_EQ(MeasureLine(*font, U"Level 1", 80.0f), level * 2.0f);
  EXPECT_LT(MeasureLine(*font, U"iiii", 40.0f), MeasureLine(*font, U"WWWW", 40.0f));
  EXPECT_LT(MeasureLine(*font, U"AV", 40.0f), MeasureLine(*font, U"A", 40.0f) + MeasureLine(*font, U"V", 40.0f))
      << "pairs kern";
  EXPECT_GT(font->LineHeight(), font->size);
}

TEST(FontTest, BadMetricsNameTheFileAndTheField) {
  // Has no braces, so that a case can add its own fields and close the object. The glyph at x 10
  // with width 8 ends at 18, past the atlas width of 16.
  const std::string good = R"("size": 10, "ascent": 8, "descent": 2, "lineGap": 0, "spread": 2,
      "atlasWidth": 16, "atlasHeight": 16)";
  const struct {
    std::string json;
    std::string message;
  } cases[] = {
      {"{", "Fonts/F.font: not valid JSON"},
      {"{" + good + R"(, "kerning": []})", "Fonts/F.font: glyphs: missing"},
      {R"({"size": 0, "ascent": 8})", "Fonts/F.font: size: must be above 0"},
      {"{" + good + R"(, "glyphs": [{"code": 65, "advance": 1, "x": 10, "y": 0, "width": 8, "height": 4,
          "left": 0, "top": 0}], "kerning": []})",
       "Fonts/F.font: glyphs[0]: lies outside the atlas"},
      {"{" + good + R"(, "glyphs": [{"code": 65, "advance": "wide"}], "kerning": []})",
       "Fonts/F.font: glyphs[0].advance: expected a number"},
      {"{" + good + R"(, "glyphs": [], "kerning": [[65, 66]]})",
       "Fonts/F.font: kerning[0]: expected [left, right, adjustment]"},
  };
  for (const auto& c : cases) {
    try {
      ParseFont("Fonts/F.font", c.json);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ResourceError& error) {
      // Searching backwards from position 0 can match just at the start, so this is a prefix test
      // and more detail may follow the expected text.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

TEST(FontTest, AnAtlasOfTheWrongSizeNamesTheFile) {
  // The file holds one byte for each texel of a 16 wide atlas: 48 bytes are three rows, 53 leave a
  // row of five, and 272 would be 17 rows where the metrics give 16.
  const struct {
    std::size_t bytes;
    bool read;
  } cases[] = {
      {0, true},            // no glyph holds ink
      {16 * 3, true},       // the rows with glyphs, the rest empty
      {16 * 16, true},      // every row
      {16 * 3 + 5, false},  // a row cut short
      {16 * 17, false},     // more rows than the metrics have
  };
  for (const auto& c : cases) {
    testing::TempFolder folder("pellora-font");
    std::filesystem::create_directories(folder.Path() / "Fonts");
    testing::WriteBytes(folder.Path() / "Fonts/F.font", R"({"size": 10, "ascent": 8, "descent": 2, "lineGap": 0,
        "spread": 2, "atlasWidth": 16, "atlasHeight": 16, "glyphs": [], "kerning": []})");
    testing::WriteBytes(folder.Path() / "Fonts/F.atlas", std::string(c.bytes, '\x80'));
    Resources resources(folder.Path());
    try {
      const std::shared_ptr<const Font> font = LoadFont(resources, "Fonts/F");
      EXPECT_TRUE(c.read) << c.bytes << " bytes read";
      // Whatever number of rows the file held, the picture in memory has the full 16 x 16 texels
      // of four bytes.
      EXPECT_EQ(font->atlas->pixels.size(), 16u * 16u * 4u);
      // Alpha of the first texel: the file's byte where there is a first row, and 0 where the file
      // is empty.
      EXPECT_EQ(font->atlas->pixels[3], c.bytes == 0 ? 0 : 0x80);
    } catch (const ResourceError& error) {
      EXPECT_FALSE(c.read) << error.what();
      EXPECT_EQ(std::string(error.what()).rfind("Fonts/F.atlas: " + std::to_string(c.bytes) + " bytes", 0), 0u)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace pellora
