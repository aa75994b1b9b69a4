#include "platform/render/gl/gl_renderer.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/render/draw_batches.h"
#include "platform/render/frame_view.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {

// From the upper left of the screen and above, as a window's light falls on a table.
const Vector3 LightDirection = Vector3{-0.35f, 1.0f, 0.45f}.Normalized();

// A faint highlight: enough to round a ball, not so much that tiles look wet.
constexpr float Specular = 0.08f;

constexpr Color Margin{0.05f, 0.06f, 0.09f, 1.0f};

}  // namespace

GlRenderer::GlRenderer(ShaderTarget target, std::function<void()> present)
    : present_(std::move(present)), program_(MeshVertexShader(target), MeshFragmentShader(target)), ui_(target) {
  viewProjection_ = program_.Uniform("uViewProjection");
  model_ = program_.Uniform("uModel");
  normalMatrix_ = program_.Uniform("uNormalMatrix");
  mainTex_ = program_.Uniform("uMainTex");
  color_ = program_.Uniform("uColor");
  lightDir_ = program_.Uniform("uLightDir");
  towardEye_ = program_.Uniform("uTowardEye");
  lit_ = program_.Uniform("uLit");
  specular_ = program_.Uniform("uSpecular");
}

void GlRenderer::Render(Engine& engine) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Draw(engine);
  meshes_.DropUnused();
  batches_.DropUnused();
  textures_.DropUnused();
}

CapturedFrame GlRenderer::Capture(Engine& engine) {
  target_.Bind(engine.GetScreen().width, engine.GetScreen().height);
  Draw(engine);
  CapturedFrame frame = target_.Read();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return frame;
}

void GlRenderer::Draw(Engine& engine) {
  const Screen& screen = engine.GetScreen();
  const ScreenBox column = GameColumn(screen);
  std::vector<UiQuad> quads = uiView_.Build(engine);
  // A full-screen opaque panel (the skin list, the level list) hides the board and every quad
  // under it: none of them is worth the driver's time.
  const std::optional<std::size_t> covering = CoveringQuad(quads, column);
  if (covering) quads.erase(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(*covering));
  const FrameView frame = covering ? FrameView{} : BuildFrameView(engine);

  glViewport(0, 0, screen.width, screen.height);
  // Beside the game's column, a dark margin; the column takes the camera's background.
  glClearColor(Margin.r, Margin.g, Margin.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const auto columnX = static_cast<GLint>(std::lround(column.xMin));
  const auto columnWidth = static_cast<GLsizei>(std::lround(column.xMax)) - columnX;
  glEnable(GL_SCISSOR_TEST);
  glScissor(columnX, 0, columnWidth, screen.height);
  glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glViewport(columnX, 0, columnWidth, screen.height);
  if (frame.hasCamera) {
    glUseProgram(program_.Id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, frame.viewProjection.m.data());
    glUniform3f(lightDir_, LightDirection.x, LightDirection.y, LightDirection.z);
    glUniform3f(towardEye_, frame.towardEye.x, frame.towardEye.y, frame.towardEye.z);
    glUniform1i(mainTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    // Faces show from either side: hand-made meshes need not agree on their winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawOpaque(frame);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawTransparent(frame);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
  }
  glViewport(0, 0, screen.width, screen.height);
  ui_.Draw(quads, screen.width, screen.height, textures_);
}

void GlRenderer::DrawOpaque(const FrameView& frame) {
  // A batch's vertices are already in the world.
  const Matrix4 identity;
  constexpr std::array<float, 9> unturned{1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (const DrawBatch& batch : BatchByMaterial(frame.opaque)) {
    const GlVertexBuffers& merged = batches_.Get(frame.opaque, batch);
    if (merged.indexCount == 0) continue;
    DrawMesh(merged, identity, unturned.data(), *batch.material, true);
  }
}

void GlRenderer::DrawTransparent(const FrameView& frame) {
  for (const DrawItem& item : frame.transparent) {
    const GlVertexBuffers& mesh = meshes_.Get(item.mesh);
    if (mesh.indexCount == 0) continue;
    DrawMesh(mesh, item.model, item.model.NormalMatrix().data(), *item.material, false);
  }
}

void GlRenderer::DrawMesh(const GlVertexBuffers& mesh, const Matrix4& model, const float* normalMatrix,
                          const Material& material, bool lit) {
  glUniformMatrix4fv(model_, 1, GL_FALSE, model.m.data());
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, normalMatrix);
  glUniform4f(color_, material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform1f(lit_, lit ? 1.0f : 0.0f);
  glUniform1f(specular_, Specular);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(material.GetTexture("_MainTex"), TextureSampling::Mipmapped));
  glBindVertexArray(mesh.vertexArray);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace pellora
