#include "platform/render/gl/gl_ui_pass.h"

#include <cmath>
#include <optional>

namespace pellora {
namespace {
constexpr int FloatsPerVertex = 4;
constexpr int VerticesPerQuad = 6;

bool SameClip(const std::optional<ScreenBox>& a, const std::optional<ScreenBox>& b) {
  if (!a || !b) return !a && !b;
  return a->xMin == b->xMin && a->yMin == b->yMin && a->xMax == b->xMax && a->yMax == b->yMax;
}

bool DrawAlike(const UiQuad& a, const UiQuad& b) {
  return a.texture == b.texture && a.color == b.color && a.distanceField == b.distanceField && SameClip(a.clip, b.clip);
}
}  // namespace

GlUiPass::GlUiPass(ShaderTarget target) : program_(UiVertexShader(target), UiFragmentShader(target)) {
  screen_ = program_.Uniform("uScreen");
  mainTex_ = program_.Uniform("uMainTex");
  color_ = program_.Uniform("uColor");
  distanceField_ = program_.Uniform("uDistanceField");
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
  vertices_.clear();
  for (const UiQuad& quad : quads) {
    const Rect& t = quad.uv;
    const float uv[4][2] = {{t.xMin, t.yMin}, {t.xMax, t.yMin}, {t.xMax, t.yMax}, {t.xMin, t.yMax}};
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
  // Neighbours that draw alike (the glyphs of one text) go in one call.
  for (std::size_t i = 0; i < quads.size();) {
    const UiQuad& quad = quads[i];
    std::size_t end = i + 1;
    while (end < quads.size() && DrawAlike(quad, quads[end])) ++end;
    const std::size_t first = i;
    i = end;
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
    glUniform1f(distanceField_, quad.distanceField ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, textures.Get(quad.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * VerticesPerQuad),
                 static_cast<GLsizei>((end - first) * VerticesPerQuad));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace pellora
