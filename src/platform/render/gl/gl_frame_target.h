#pragma once

#include "platform/device/frame_source.h"
#include "platform/render/gl/gl_api.h"

namespace pellora {

// The offscreen framebuffer a frame is drawn into and then copied to the window from. It keeps
// the last frame after the window's buffers are swapped, so a screenshot taken at any moment
// is the frame the player sees.
class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Binds it for drawing, (re)made at this size.
  void Bind(int width, int height);
  // Copies it to the window's framebuffer.
  void BlitToWindow() const;
  // Rows from the top; empty before the first frame.
  CapturedFrame Read() const;

 private:
  void Free();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace pellora
