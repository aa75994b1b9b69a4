#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/scene/component.h"

namespace pellora {

// The developer's screenshot key: P saves the screen as a PNG named by the local clock's
// tick count, in the folder "ScreenShot" beside the app's data folder.
class ScreenCut : public Component {
 public:
  static constexpr const char* FolderName = "ScreenShot";

  static std::filesystem::path ScreenshotFolder(const std::filesystem::path& dataFolder);

  void OnFrame() override;

 private:
  // Two presses within one tick of the clock (or a clock set back) must not share a file.
  std::int64_t lastTicks_ = 0;
};

}  // namespace pellora
