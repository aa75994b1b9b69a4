#include "platform/render/texture_padding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace pellora {
namespace {

// Every texel tells where it came from: its column in the red channel, its row in the green.
Texture Numbered(int width, int height) {
  Texture texture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texture.pixels.insert(texture.pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    }
  }
  return texture;
}

struct Origin {
  int x = 0;
  int y = 0;
};

Origin At(const Texture& texture, int x, int y) {
  const std::size_t texel =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width) + static_cast<std::size_t>(x);
  return {texture.pixels[texel * 4], texture.pixels[texel * 4 + 1]};
}

struct Size {
  int width;
  int height;
  int paddedWidth;
  int paddedHeight;
};

class TexturePaddingTest : public ::testing::TestWithParam<Size> {};

TEST_P(TexturePaddingTest, SampledAsTheOriginalWrappedAcrossAndClampedUp) {
  const Size size = GetParam();
  const Texture from = Numbered(size.width, size.height);
  const Texture padded = PaddedToPowerOfTwo(from);
  ASSERT_EQ(padded.width, size.paddedWidth);
  ASSERT_EQ(padded.height, size.paddedHeight);
  ASSERT_EQ(padded.pixels.size(), static_cast<std::size_t>(padded.width * padded.height * 4));
  // As far past either side as half the padding: what wrapping the original would give there.
  const int reach = (padded.width - from.width) / 2;
  for (int y = 0; y < padded.height; ++y) {
    for (int x = -reach; x < from.width + reach; ++x) {
      const Origin got = At(padded, (x + padded.width) % padded.width, y);
      EXPECT_EQ(got.x, (x + from.width * 4) % from.width) << "column " << x << " row " << y;
      EXPECT_EQ(got.y, std::min(y, from.height - 1)) << "column " << x << " row " << y;
    }
  }
  const TexCoord extent = PaddedExtent(std::make_shared<const Texture>(from));
  EXPECT_FLOAT_EQ(extent.u, static_cast<float>(from.width) / static_cast<float>(padded.width));
  EXPECT_FLOAT_EQ(extent.v, static_cast<float>(from.height) / static_cast<float>(padded.height));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TexturePaddingTest,
                         ::testing::Values(Size{4, 8, 4, 8},        // already powers of two: unchanged
                                           Size{3, 5, 8, 8},        // both sides padded
                                           Size{7, 2, 16, 2},       // a side one short of a power of two
                                           Size{96, 96, 128, 128},  // the coin
                                           Size{1, 3, 1, 8}));

TEST(TexturePaddingTest, NoTextureFillsItsWholeExtent) {
  const TexCoord extent = PaddedExtent(nullptr);
  EXPECT_EQ(extent.u, 1.0f);
  EXPECT_EQ(extent.v, 1.0f);
}

}  // namespace
}  // namespace pellora
