/*
 * Builds a frame of the screen's size without any renderer, treating a negative size as empty.
 */
#include "platform/device/frame_source.h"

#include <algorithm>
#include <cstddef>

namespace pellora {

CapturedFrame BlankFrameSource::ReadFrame(const Screen& screen) {
  CapturedFrame frame;
  frame.width = std::max(screen.width, 0);
  frame.height = std::max(screen.height, 0);
  frame.rgba.assign(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4, 0);
  // Alpha is every fourth byte; left at 0, the black would be transparent.
  for (std::size_t alpha = 3; alpha < frame.rgba.size(); alpha += 4) frame.rgba[alpha] = 255;
  return frame;
}

}  // namespace pellora
