/*
 * Saves the screen as a PNG when P goes down: it checks for a data folder, creates the screenshot
 * folder, picks a file name and hands the path to the device. A missing data folder, a folder that
 * cannot be made or a runtime_error from the capture ends in a log line, and the game runs on.
 */
#include "feedback/screen_cut.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace pellora {

std::filesystem::path ScreenCut::ScreenshotFolder(const std::filesystem::path& dataFolder) {
  // "…/Data/" names the same folder as "…/Data".
  std::filesystem::path data = dataFolder.lexically_normal();
  // A trailing slash leaves an empty last element, so "a/Data/" is first cut to "a/Data"; both
  // spellings then give "a/ScreenShot".
  if (!data.has_filename()) data = data.parent_path();
  return data.parent_path() / FolderName;
}

void ScreenCut::OnFrame() {
  if (!engine().GetInput().KeyDownThisFrame(Key::P)) return;
  Device& device = engine().GetDevice();
  Log& log = engine().GetLog();
  if (device.DataFolder().empty()) {
    log.Write("ScreenCut: the app has no data folder; no screenshot taken");
    return;
  }
  const std::filesystem::path folder = ScreenshotFolder(device.DataFolder());
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    log.Write("ScreenCut: cannot create the folder " + folder.string() + ": " + error.message());
    return;
  }
  // With lastTicks_ at 500, a clock reading of 500 or 480 gives 501.
  lastTicks_ = std::max(device.LocalTicks(), lastTicks_ + 1);
  const std::filesystem::path file = folder / (std::to_string(lastTicks_) + ".png");
  log.Write("ScreenImage=" + file.string());
  try {
    device.CaptureScreenshot(file, engine().GetScreen());
  } catch (const std::runtime_error& failure) {
    log.Write(std::string("ScreenCut: ") + failure.what());
  }
}

}  // namespace pellora
