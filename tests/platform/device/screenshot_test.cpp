/*
 * A frame travels from a frame source through Device to a PNG file, and the tests decode that file
 * to see what was stored. They cover a device with no source set, one with a source supplied by
 * the host, and frames or paths that the writer must refuse with a runtime_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/device/device.h"
#include "platform/device/png_file.h"
#include "platform/resources/texture.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

TEST(ScreenshotTest, ABlankScreenIsCapturedAsAnOpaqueBlackPngOfTheScreensSize) {
  TempFolder folder;
  Device device;
  const std::filesystem::path file = folder.Path() / "shot.png";
  device.CaptureScreenshot(file, Screen{9, 16});

  const Texture texture = DecodePng("shot.png", ReadBytes(file));
  EXPECT_EQ(texture.width, 9);
  EXPECT_EQ(texture.height, 16);
  ASSERT_EQ(texture.pixels.size(), 9u * 16u * 4u);
  // Pixels are four bytes each in the order red, green, blue, alpha, so each fourth byte is the
  // opaque alpha and the rest are black.
  for (std::size_t i = 0; i < texture.pixels.size(); ++i) EXPECT_EQ(texture.pixels[i], i % 4 == 3 ? 255 : 0) << i;
}

// What the host's renderer hands over is what the file holds.
class OnePixel : public FrameSource {
 public:
  // The requested screen is ignored, so the file's contents can only come from this frame.
  CapturedFrame ReadFrame(const Screen&) override { return {1, 1, {10, 20, 30, 255}}; }
};

TEST(ScreenshotTest, TheHostsFrameSourceIsWhatGetsWritten) {
  TempFolder folder;
  Device device;
  // The device takes ownership of the source.
  device.SetFrameSource(std::make_unique<OnePixel>());
  device.CaptureScreenshot(folder.Path() / "shot.png", Screen{});
  const Texture texture = DecodePng("shot.png", ReadBytes(folder.Path() / "shot.png"));
  EXPECT_EQ(texture.pixels, (std::vector<std::uint8_t>{10, 20, 30, 255}));
}

TEST(ScreenshotTest, AFrameThatCannotBeWrittenFailsNamingTheFile) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "shot.png";
  const std::filesystem::path nowhere = folder.Path() / "missing" / "shot.png";
  struct Case {
    std::filesystem::path file;
    int width;
    int height;
    std::size_t bytes;
    std::string message;
  };
  // A 2 x 2 frame needs 16 bytes and gets 4. In the last case the frame is good but its folder
  // does not exist, and the writer is expected to fail instead of creating it.
  const std::vector<Case> cases = {
      {file, 0, 10, 0, file.string() + ": cannot write a 0 x 10 image"},
      {file, 2, 2, 4, file.string() + ": the frame's pixels do not match its size"},
      {nowhere, 1, 1, 4, nowhere.string() + ": cannot write the file"},
  };
  for (const Case& c : cases) {
    CapturedFrame frame;
    frame.width = c.width;
    frame.height = c.height;
    frame.rgba.assign(c.bytes, 255);
    try {
      WritePngFile(c.file, frame);
      ADD_FAILURE() << c.message << ": written";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // The two refused frames must leave no file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace pellora
