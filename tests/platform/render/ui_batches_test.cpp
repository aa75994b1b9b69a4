#include "platform/render/ui_batches.h"

#include <gtest/gtest.h>

#include <string>

namespace pellora {
namespace {

// Quads named by one letter each: a lower-case letter is a texture, '.' none, and an
// upper-case letter the same texture as its lower case but in a scroll view's window.
std::vector<UiQuad> Quads(const std::string& letters) {
  static const ScreenBox window{10, 10, 100, 100};
  static std::shared_ptr<const Texture> textures[26];
  std::vector<UiQuad> quads;
  for (char letter : letters) {
    UiQuad quad;
    if (letter != '.') {
      const char lower = static_cast<char>(std::tolower(letter));
      auto& texture = textures[lower - 'a'];
      if (!texture) texture = std::make_shared<const Texture>();
      quad.texture = texture;
      if (letter != lower) quad.clip = window;
    }
    quads.push_back(std::move(quad));
  }
  return quads;
}

// Each run as its quads' letters, runs separated by '|'.
std::string Runs(const std::string& letters, std::size_t units) {
  std::string runs;
  for (const UiBatch& batch : PlanUiBatches(Quads(letters), units)) {
    if (!runs.empty()) runs += '|';
    runs += letters.substr(batch.first, batch.count);
  }
  return runs;
}

TEST(UiBatchesTest, RunsBreakOnlyWhenTheUnitsAreFullOrTheClipChanges) {
  const struct {
    const char* quads;
    std::size_t units;
    const char* runs;
  } cases[] = {
      {"", 8, ""},
      // Plain rectangles, pictures and glyphs interleaved: one call while the units last.
      {".a.b.a.c.", 8, ".a.b.a.c."},
      {".ab.a", 2, ".a|b.|a"},
      {"abcabc", 3, "abcabc"},
      {"abcd", 2, "ab|cd"},
      // A scroll view's window splits its items from what lies around it, and only those.
      {"aAAa", 8, "a|AA|a"},
      {"ABCa", 8, "ABC|a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Runs(c.quads, c.units), c.runs) << c.quads << " in " << c.units;
}

TEST(UiBatchesTest, EveryQuadFindsItsTextureInItsRun) {
  const std::vector<UiQuad> quads = Quads("a.bcAd.ef.ghia");
  for (const UiBatch& batch : PlanUiBatches(quads, 4)) {
    EXPECT_LE(batch.textures.size(), 4u);
    for (std::size_t q = batch.first; q < batch.first + batch.count; ++q) {
      const std::size_t unit = UnitOf(batch, quads[q].texture);
      ASSERT_LT(unit, batch.textures.size()) << q;
      EXPECT_EQ(batch.textures[unit], quads[q].texture) << q;
    }
  }
}

}  // namespace
}  // namespace pellora
