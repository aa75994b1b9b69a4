#pragma once

#include <functional>

#include "platform/device/frame_source.h"
#include "platform/render/gl/gl_batch_cache.h"
#include "platform/render/gl/gl_frame_target.h"
#include "platform/render/gl/gl_mesh_cache.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_texture_cache.h"
#include "platform/render/gl/gl_ui_pass.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_source.h"
#include "platform/render/ui_view.h"

namespace pellora {

struct FrameView;

// Draws a frame the size of the engine's screen, the 3D pass of the scene's meshes under its
// camera and then the UI pass over it, straight into the window's framebuffer; `present` then
// shows it (swaps the window's buffers). Needs a current GL 3.3 core (or WebGL2) context for its
// whole life; throws std::runtime_error when the shaders fail to build.
class GlRenderer : public Renderer {
 public:
  GlRenderer(ShaderTarget target, std::function<void()> present);

  void Render(Engine& engine) override;
  void Present() override { present_(); }
  // The engine's frame as it stands, drawn offscreen and read back, rows from the top: the window's
  // buffer is undefined once swapped. It is the frame shown when nothing moved since the last one.
  CapturedFrame Capture(Engine& engine);

 private:
  void Draw(Engine& engine);
  // Opaque items a batch a material; see-through ones one by one, from the farthest.
  void DrawOpaque(const FrameView& frame);
  void DrawTransparent(const FrameView& frame);
  void DrawMesh(const GlVertexBuffers& mesh, const Matrix4& model, const float* normalMatrix, const Material& material,
                bool lit);

  std::function<void()> present_;
  GlProgram program_;
  GlFrameTarget target_;
  GlMeshCache meshes_;
  GlBatchCache batches_;
  GlTextureCache textures_;
  GlUiPass ui_;
  UiView uiView_;
  GLint viewProjection_ = -1;
  GLint model_ = -1;
  GLint normalMatrix_ = -1;
  GLint mainTex_ = -1;
  GLint color_ = -1;
  GLint lightDir_ = -1;
  GLint towardEye_ = -1;
  GLint lit_ = -1;
  GLint specular_ = -1;
};

// Screenshots of the engine's frame, drawn by its GL renderer.
class GlFrameSource : public FrameSource {
 public:
  GlFrameSource(GlRenderer& renderer, Engine& engine) : renderer_(renderer), engine_(engine) {}
  CapturedFrame ReadFrame(const Screen& /*screen*/) override { return renderer_.Capture(engine_); }

 private:
  GlRenderer& renderer_;
  Engine& engine_;
};

}  // namespace pellora
