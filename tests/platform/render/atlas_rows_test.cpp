#include "platform/render/atlas_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pellora {
namespace {

TEST(AtlasRowsTest, RestoringGivesBackEveryByteOfThePredictedRows) {
  std::string ramp;
  for (int i = 0; i < 64; ++i) ramp.push_back(static_cast<char>(i * 4));
  const struct {
    std::string distances;
    std::size_t width;
  } cases[] = {
      {"", 4},
      {std::string("\x00\xff\x00\xff\xff\x00\xff\x00", 8), 4},  // the gradient clamped both ways
      {std::string(12, '\x80'), 3},
      {ramp, 8},
      {ramp, 64},  // one row: only the left neighbour predicts
      {ramp, 1},   // one column: only the upper one
  };
  for (const auto& c : cases) {
    const std::string residuals = PredictAtlasRows(c.distances, c.width);
    ASSERT_EQ(residuals.size(), c.distances.size());
    // Restored into one channel of four, as the font's atlas is, the others left alone.
    std::string restored(c.distances.size() * 4, '\x7f');
    RestoreAtlasRows(residuals, c.width, reinterpret_cast<std::uint8_t*>(restored.data()) + 1, 4);
    for (std::size_t i = 0; i < c.distances.size(); ++i) {
      EXPECT_EQ(restored[i * 4 + 1], c.distances[i]) << "width " << c.width << ", byte " << i;
      EXPECT_EQ(restored[i * 4], '\x7f');
    }
  }
  // A smooth picture leaves mostly zeros, which is what gzip packs.
  const std::string residuals = PredictAtlasRows(ramp, 8);
  EXPECT_EQ(residuals.substr(17, 7), std::string(7, '\0'));
}

}  // namespace
}  // namespace pellora
