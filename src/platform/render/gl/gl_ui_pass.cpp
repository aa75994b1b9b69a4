#include "platform/render/gl/gl_ui_pass.h"

#include <cmath>

namespace pellora {
namespace {
constexpr int FloatsPerVertex = 4;
constexpr int VerticesPerQuad = 6;
}  // namespace

GlUiPass::GlUiPass(ShaderTarget target) : program_(UiVertexShader(target), UiFragmentShader(target)) {
  screen_ = program_.Uniform("uScreen");
  mainTex_ = program_.Uniform("uMainTex");
  color_ = program_.Uniform("uColor");
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr GLsizei stride = FloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiPass::Draw(const std::vector<UiQuad>& quads, int width, int height, GlTextureCache& textures) {
  if (quads.empty()) return;
  // Two triangles a quad, corners counter-clockwise from the bottom-left.
  static constexpr int order[VerticesPerQuad] = {0, 1, 2, 0, 2, 3};
  static constexpr float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  vertices_.clear();
  for (const UiQuad& quad : quads) {
    for (int k : order) {
      vertices_.insert(vertices_.end(), {quad.corners[static_cast<std::size_t>(k)].x,
                                         quad.corners[static_cast<std::size_t>(k)].y, uv[k][0], uv[k][1]});
    }
  }
  glUseProgram(program_.Id());
  glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(mainTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const UiQuad& quad = quads[i];
    if (quad.clip) {
      const ScreenBox& c = *quad.clip;
      if (c.xMax <= c.xMin || c.yMax <= c.yMin) continue;
      glEnable(GL_SCISSOR_TEST);
      const auto x = static_cast<GLint>(std::floor(c.xMin));
      const auto y = static_cast<GLint>(std::floor(c.yMin));
      glScissor(x, y, static_cast<GLsizei>(std::ceil(c.xMax)) - x, static_cast<GLsizei>(std::ceil(c.yMax)) - y);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glUniform4f(color_, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
    glBindTexture(GL_TEXTURE_2D, textures.Get(quad.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * VerticesPerQuad), VerticesPerQuad);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace pellora
