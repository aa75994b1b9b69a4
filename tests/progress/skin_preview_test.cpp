#include "progress/skin_preview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "scenes/component_types.h"
#include "tests/platform/resources/texture_pixels.h"

namespace pellora {
namespace {

// A plain texture shows as a lit ball: clear corners, a soft rim, darker to the lower right
// than to the upper left where the light comes from, in the texture's own hue.
TEST(SkinPreview, APlainTextureShowsAsALitBallOnAClearGround) {
  Texture skin{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 0)};
  for (std::size_t i = 0; i < skin.pixels.size(); i += 4) {
    skin.pixels[i] = 200;
    skin.pixels[i + 3] = 255;
  }
  for (const SkinLayout layout : {SkinLayout::Common, SkinLayout::UV1}) {
    const Texture picture = PaintSkinPreview(skin, layout);
    ASSERT_EQ(picture.width, SkinPreviewSize);
    ASSERT_EQ(picture.height, SkinPreviewSize);
    EXPECT_EQ(testing::PixelAt(picture, 0, 0)[3], 0);
    EXPECT_EQ(testing::PixelAt(picture, SkinPreviewSize - 1, SkinPreviewSize - 1)[3], 0);
    const std::uint8_t* centre = testing::PixelAt(picture, SkinPreviewSize / 2, SkinPreviewSize / 2);
    EXPECT_EQ(centre[3], 255);
    EXPECT_GT(centre[0], 2 * centre[1]);
    const int half = SkinPreviewSize / 2;
    EXPECT_GT(testing::PixelAt(picture, half - 30, half - 30)[0], testing::PixelAt(picture, half + 30, half + 30)[0]);
    // Some pixel along the rim is partly covered.
    bool soft = false;
    for (int x = 0; x < SkinPreviewSize; ++x) soft = soft || (testing::PixelAt(picture, x, half)[3] % 255 != 0);
    EXPECT_TRUE(soft);
  }
}

TEST(SkinPreview, TheGameDrawsItsSkinsPicturesFromTheirTextures) {
  Engine engine(PELLORA_RESOURCE_DIR);
  Resources& resources = engine.GetResources();
  RegisterGameComponents(resources.Registry());
  const auto picture = resources.LoadTexture(std::string(SkinPreviewPrefix) + "3");
  EXPECT_EQ(picture->width, SkinPreviewSize);
  EXPECT_EQ(resources.LoadTexture(std::string(SkinPreviewPrefix) + "3"), picture);
  for (const char* bad : {"9", "0", "3x", ""}) {
    const std::string path = std::string(SkinPreviewPrefix) + bad;
    try {
      resources.LoadTexture(path);
      ADD_FAILURE() << path << " was drawn";
    } catch (const ResourceError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace pellora
