#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/screen.h"

namespace pellora {

// One frame of the screen, rows top first, four bytes a pixel (RGBA).
struct CapturedFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Whatever can hand over the last frame shown: the host's renderer.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  virtual CapturedFrame ReadFrame(const Screen& screen) = 0;
};

// A host that draws nothing shows an opaque black screen.
class BlankFrameSource : public FrameSource {
 public:
  CapturedFrame ReadFrame(const Screen& screen) override;
};

}  // namespace pellora
