/*
 * Draws into a multisampled framebuffer and reads it back through a single-sampled one. Bind
 * builds both at the requested size, or reuses them when the size is unchanged, and leaves the
 * multisampled one bound for drawing. Read then resolves, fetches the pixels and turns the rows
 * over. A framebuffer_ of 0 marks a target that is not built.
 */
#include "platform/render/gl/gl_frame_target.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellora {

GlFrameTarget::~GlFrameTarget() { Free(); }

// GL ignores the name 0 when deleting, so this also works before the first Bind. Zeroing the names
// makes the next Bind build anew and keeps Read from using deleted objects.
void GlFrameTarget::Free() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteFramebuffers(1, &resolved_);
  glDeleteRenderbuffers(1, &resolvedColor_);
  framebuffer_ = color_ = depth_ = resolved_ = resolvedColor_ = 0;
  width_ = height_ = 0;
}

void GlFrameTarget::Bind(int width, int height) {
  if (framebuffer_ == 0 || width != width_ || height != height_) {
    Free();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A driver that allows only 2 samples gets 2 here instead of an error from the storage call.
    // Colour and depth must share the count for the framebuffer to be complete.
    const GLint samples = std::min(Samples, most);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenRenderbuffers(1, &resolvedColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColor_);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
      // Dropping the partly built objects before the throw leaves the target in its unbuilt state,
      // so a later Bind starts over.
      Free();
      throw std::runtime_error("the GL driver refuses a " + std::to_string(width) + " x " + std::to_string(height) +
                               " frame buffer");
    }
    width_ = width;
    height_ = height;
  }
  // Building leaves resolved_ bound, so the drawing framebuffer has to be bound again on that path
  // too.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

CapturedFrame GlFrameTarget::Read() const {
  CapturedFrame frame;
  if (framebuffer_ == 0) return frame;
  frame.width = width_;
  frame.height = height_;
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> bottomRowFirst(row * static_cast<std::size_t>(height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // glReadPixels cannot read a multisampled framebuffer, so the blit averages the samples first.
  // Source and destination rectangles must match for such a resolve.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomRowFirst.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  frame.rgba.resize(bottomRowFirst.size());
  for (int y = 0; y < height_; ++y) {
    // GL returns the bottom row first: with a height of 3, output row 0 is copied from row 2.
    const auto from =
        bottomRowFirst.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height_ - 1 - y));
    std::copy(from, from + static_cast<std::ptrdiff_t>(row),
              frame.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  // What blending left in the alpha channel is not part of the picture.
  for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  return frame;
}

}  // namespace pellora
