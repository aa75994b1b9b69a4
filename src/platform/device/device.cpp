/*
 * The constructor fills the bridge, frame source and clock, so each works before a host replaces
 * it; a screenshot passes from the current frame source to the PNG writer.
 */
#include "platform/device/device.h"

#include "platform/device/local_clock.h"
#include "platform/device/png_file.h"
#include "platform/device/stand_in_os_bridge.h"

namespace pellora {

Device::Device()
    : bridge_(std::make_unique<StandInOsBridge>()),
      frames_(std::make_unique<BlankFrameSource>()),
      clock_(LocalTicksNow) {}

Device::~Device() = default;

void Device::CaptureScreenshot(const std::filesystem::path& file, const Screen& screen) {
  WritePngFile(file, frames_->ReadFrame(screen));
}

}  // namespace pellora
