#pragma once

#include "platform/device/frame_source.h"
#include "platform/render/gl/gl_api.h"

namespace pellora {

// The offscreen framebuffer a screenshot is drawn into and read back from: the window's own
// buffer is undefined once swapped, and drawing every frame here to copy it over cost the
// software renderer a copy shader of its own before the first frame. It is multisampled like
// the window, so a screenshot shows the smooth edges a player sees; reading resolves it.
class GlFrameTarget {
 public:
  // As many samples per pixel as the window asks for.
  static constexpr GLint Samples = 4;

  GlFrameTarget() = default;
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Binds it for drawing, (re)made at this size.
  void Bind(int width, int height);
  // Rows from the top; empty before the first Bind.
  CapturedFrame Read() const;

 private:
  void Free();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  // Single-sampled: where the multisampled picture is resolved to be read.
  GLuint resolved_ = 0;
  GLuint resolvedColor_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace pellora
