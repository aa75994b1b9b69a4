#include "ui/emoji_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "scenes/component_types.h"
#include "tests/platform/resources/texture_pixels.h"

namespace pellora {
namespace {

// The panels' eight faces, drawn when loaded: round on a clear square, warm when won and cool
// when lost, each unlike the others of its mood.
TEST(EmojiPictures, TheResultPanelsFacesAreDrawnWhenLoaded) {
  Resources resources(PELLORA_RESOURCE_DIR);
  RegisterGameComponents(resources.Registry());
  for (const std::string mood : {"completed", "failed"}) {
    std::shared_ptr<const Texture> previous;
    for (int number = 1; number <= 4; ++number) {
      SCOPED_TRACE(mood + std::to_string(number));
      const auto face = resources.LoadTexture(std::string(EmojiPrefix) + mood + std::to_string(number));
      ASSERT_EQ(face->width, EmojiSize);
      ASSERT_EQ(face->height, EmojiSize);
      EXPECT_EQ(testing::PixelAt(*face, 0, 0)[3], 0);
      const std::uint8_t* cheek = testing::PixelAt(*face, EmojiSize / 2, EmojiSize * 3 / 10);
      EXPECT_EQ(cheek[3], 255);
      EXPECT_EQ(cheek[0] > cheek[2], mood == "completed");
      if (previous) {
        EXPECT_NE(face->pixels, previous->pixels);
      }
      previous = face;
    }
  }
  for (const char* bad : {"completed5", "failed0", "happy1", ""}) {
    const std::string path = std::string(EmojiPrefix) + bad;
    EXPECT_THROW(resources.LoadTexture(path), ResourceError) << path;
  }
}

}  // namespace
}  // namespace pellora
