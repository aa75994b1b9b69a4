#pragma once

#include <array>
#include <vector>

#include "platform/render/gl/gl_api.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_texture_cache.h"
#include "platform/render/shader_source.h"
#include "platform/render/ui_batches.h"
#include "platform/render/ui_view.h"

namespace pellora {

// Draws the UI's quads over the frame, blended, each clipped to its scroll view's window, in
// as few draw calls as their textures and clip windows allow; glyphs of a font's atlas are cut
// from their distances, sharp at any size, and rounded corners and soft edges are cut per pixel.
class GlUiPass {
 public:
  explicit GlUiPass(ShaderTarget target);
  ~GlUiPass();
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;

  void Draw(const std::vector<UiQuad>& quads, int width, int height, GlTextureCache& textures);

 private:
  void Fill(const std::vector<UiQuad>& quads, const std::vector<UiBatch>& batches);

  GlProgram program_;
  GLint screen_ = -1;
  std::array<GLint, UiTextureUnits> units_{};
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<float> vertices_;
};

}  // namespace pellora
