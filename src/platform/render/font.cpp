/*
 * Reads a font's metrics from JSON and its distance atlas from a separate resource, and answers
 * lookups of glyphs and kerning. LoadFont parses the metrics first, because ReadAtlas needs their
 * width and height to check and lay out the pixels. Small readers check the fields and throw a
 * ResourceError naming the file and the field's path, so metrics that fail a check yield no Font
 * at all.
 */
#include "platform/render/font.h"

#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/json.h"
#include "platform/core/json_reader.h"
#include "platform/render/atlas_rows.h"
#include "platform/resources/json_document.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/resources.h"

namespace pellora {
namespace {

[[noreturn]] void Fail(std::string_view file, const std::string& field, const std::string& what) {
  throw ResourceError(std::string(file) + ": " + field + ": " + what);
}

// Returns a reference into `object`, valid while the document lives. Presence is checked first
// because reading an absent key from a const object is undefined. With `where` empty the field is
// named "size", otherwise for instance "glyphs[3].advance".
const Json& Member(std::string_view file, const Json& object, const std::string& where, const char* key) {
  const std::string field = where.empty() ? key : where + "." + key;
  if (!object.is_object() || !object.contains(key)) Fail(file, field, "missing");
  return object[key];
}

float Number(std::string_view file, const Json& value, const std::string& field) {
  if (!value.is_number()) Fail(file, field, "expected a number, got " + JsonSummary(value));
  return value.get<float>();
}

// A number held as floating point is refused even when it is whole, such as 3.0, rather than
// converted.
int Whole(std::string_view file, const Json& value, const std::string& field, int least) {
  if (!value.is_number_integer() || value.get<long long>() < least || value.get<long long>() > 1 << 20) {
    Fail(file, field, "expected a whole number from " + std::to_string(least) + ", got " + JsonSummary(value));
  }
  return value.get<int>();
}

float NumberAt(std::string_view file, const Json& object, const std::string& where, const char* key) {
  return Number(file, Member(file, object, where, key), where.empty() ? key : where + "." + key);
}

int WholeAt(std::string_view file, const Json& object, const std::string& where, const char* key, int least) {
  return Whole(file, Member(file, object, where, key), where.empty() ? key : where + "." + key, least);
}

char32_t Code(std::string_view file, const Json& value, const std::string& field) {
  return static_cast<char32_t>(Whole(file, value, field, 0));
}

// The baker ships the distances one byte a pixel (`PredictAtlasRows`), and only the rows that
// hold glyphs: no decoder runs before the first frame that shows text. The renderer reads the
// distances from alpha, under white, in an atlas of the height the metrics give.
Texture ReadAtlas(Resources& resources, std::string_view path, const Font& font) {
  const std::string file = std::string(path) + ".atlas";
  const std::string residuals = ReadResource(resources.Root(), path, ".atlas");
  const auto width = static_cast<std::size_t>(font.atlasWidth);
  const auto height = static_cast<std::size_t>(font.atlasHeight);
  // ParseFont has ensured a width of at least 1, so the division is defined. Fewer rows than the
  // metrics' height are accepted, even none; more would be written past the end of `pixels`.
  if (residuals.size() % width != 0 || residuals.size() / width > height) {
    throw ResourceError(file + ": " + std::to_string(residuals.size()) + " bytes, not whole rows of " +
                        std::to_string(width) + " pixels up to the metrics' " + std::to_string(height));
  }
  Texture atlas;
  atlas.width = font.atlasWidth;
  atlas.height = font.atlasHeight;
  // White everywhere, the distances in alpha, and the rows below the glyphs empty.
  atlas.pixels.assign(width * height * 4, 255);
  RestoreAtlasRows(residuals, width, atlas.pixels.data() + 3, 4);
  // Clears alpha from the first pixel not restored: with 8 residuals, pixels 0 to 7 are done and
  // the loop starts at byte 35, the alpha of pixel 8.
  for (std::size_t i = residuals.size() * 4 + 3; i < atlas.pixels.size(); i += 4) atlas.pixels[i] = 0;
  return atlas;
}

}  // namespace

// The pointer leads into this font's own table, so it must not outlive the font; null means the
// font has no such glyph.
const Glyph* Font::Find(char32_t code) const {
  const auto found = glyphs.find(code);
  return found == glyphs.end() ? nullptr : &found->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const auto found = kerning.find({left, right});
  return found == kerning.end() ? 0.0f : found->second;
}

Font ParseFont(std::string_view file, std::string_view bytes) {
  Json doc;
  try {
    doc = ReadJson(bytes, kResourceJsonLimits);
  } catch (const JsonError& error) {
    throw ResourceError(std::string(file) + ": not valid JSON: " + error.Describe());
  }
  if (!doc.is_object()) throw ResourceError(std::string(file) + ": expected an object");
  Font font;
  font.size = NumberAt(file, doc, "", "size");
  if (!(font.size > 0.0f)) Fail(file, "size", "must be above 0");
  font.ascent = NumberAt(file, doc, "", "ascent");
  font.descent = NumberAt(file, doc, "", "descent");
  font.lineGap = NumberAt(file, doc, "", "lineGap");
  font.spread = NumberAt(file, doc, "", "spread");
  // The least of 1 keeps ReadAtlas from dividing by zero, and both sizes must be known before the
  // glyphs, which are checked against them.
  font.atlasWidth = WholeAt(file, doc, "", "atlasWidth", 1);
  font.atlasHeight = WholeAt(file, doc, "", "atlasHeight", 1);

  const Json& glyphs = Member(file, doc, "", "glyphs");
  if (!glyphs.is_array()) Fail(file, "glyphs", "expected an array");
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const std::string where = "glyphs[" + std::to_string(i) + "]";
    const Json& entry = glyphs[i];
    const char32_t code = Code(file, Member(file, entry, where, "code"), where + ".code");
    Glyph glyph;
    glyph.advance = NumberAt(file, entry, where, "advance");
    glyph.x = WholeAt(file, entry, where, "x", 0);
    glyph.y = WholeAt(file, entry, where, "y", 0);
    glyph.width = WholeAt(file, entry, where, "width", 0);
    glyph.height = WholeAt(file, entry, where, "height", 0);
    glyph.left = WholeAt(file, entry, where, "left", -(1 << 20));
    glyph.top = WholeAt(file, entry, where, "top", -(1 << 20));
    // Each term is at most 1048576, so the sums stay within an int. A glyph that ends exactly at
    // the edge passes.
    if (glyph.x + glyph.width > font.atlasWidth || glyph.y + glyph.height > font.atlasHeight) {
      Fail(file, where, "lies outside the atlas");
    }
    // emplace does not replace an existing entry, so a repeated code is caught here.
    if (!font.glyphs.emplace(code, glyph).second) Fail(file, where + ".code", "given twice");
  }

  const Json& kerning = Member(file, doc, "", "kerning");
  if (!kerning.is_array()) Fail(file, "kerning", "expected an array");
  for (std::size_t i = 0; i < kerning.size(); ++i) {
    const std::string where = "kerning[" + std::to_string(i) + "]";
    const Json& pair = kerning[i];
    if (!pair.is_array() || pair.size() != 3) Fail(file, where, "expected [left, right, adjustment]");
    // A pair given twice keeps the later adjustment, and neither code needs a glyph.
    font.kerning[{Code(file, pair[0], where + "[0]"), Code(file, pair[1], where + "[1]")}] =
        Number(file, pair[2], where + "[2]");
  }
  return font;
}

std::shared_ptr<const Font> LoadFont(Resources& resources, std::string_view path) {
  const std::string bytes = ReadResource(resources.Root(), path, ".font");
  // Built as a mutable Font so that the atlas can be added; callers get it as const.
  auto font = std::make_shared<Font>(ParseFont(std::string(path) + ".font", bytes));
  font->atlas = std::make_shared<const Texture>(ReadAtlas(resources, path, *font));
  return font;
}

}  // namespace pellora
