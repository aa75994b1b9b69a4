/*
 * Draws the UI quads over whatever the framebuffer holds, in batches that share a clip and a set
 * of textures. Draw plans the batches, has Fill turn every quad into six vertices in vertices_,
 * uploads them in one go and issues a draw call for each batch that is not clipped away. The
 * vertex layout is agreed between the constructor's attribute table, Fill and the shader, so a
 * change to one must be made in all three.
 */
#include "platform/render/gl/gl_ui_pass.h"

#include <cmath>
#include <string>

#include "platform/render/texture_padding.h"

namespace pellora {
namespace {

// Pixel 2, texture coordinates 2, colour 4, box 4, shape 4 (see the UI shader).
constexpr int FloatsPerVertex = 16;
constexpr int VerticesPerQuad = 6;

float Distance(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Rounds outwards so that partly covered pixels stay visible: a clip from 10.4 to 20.2 starts at
// 10 and is 21 - 10 = 11 pixels wide.
void Scissor(const std::optional<ScreenBox>& clip) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  const auto x = static_cast<GLint>(std::floor(clip->xMin));
  const auto y = static_cast<GLint>(std::floor(clip->yMin));
  glScissor(x, y, static_cast<GLsizei>(std::ceil(clip->xMax)) - x, static_cast<GLsizei>(std::ceil(clip->yMax)) - y);
}

// No clip means unrestricted, not empty. Inverted boxes count as empty, which keeps negative
// sizes, an error in GL, away from glScissor.
bool Empty(const std::optional<ScreenBox>& clip) {
  return clip && (clip->xMax <= clip->xMin || clip->yMax <= clip->yMin);
}

}  // namespace

GlUiPass::GlUiPass(ShaderTarget target) : program_(UiVertexShader(target), UiFragmentShader(target)) {
  screen_ = program_.Uniform("uScreen");
  for (std::size_t unit = 0; unit < units_.size(); ++unit) {
    units_[unit] = program_.Uniform(("uTex" + std::to_string(unit)).c_str());
  }
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr GLsizei stride = FloatsPerVertex * sizeof(float);
  const struct {
    GLuint location;
    GLint size;
    std::size_t offset;
  } attributes[] = {{0, 2, 0}, {1, 2, 2}, {2, 4, 4}, {3, 4, 8}, {4, 4, 12}};
  for (const auto& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(a.offset * sizeof(float)));
  }
  glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiPass::Fill(const std::vector<UiQuad>& quads, const std::vector<UiBatch>& batches) {
  // Two triangles a quad, corners counter-clockwise from the bottom-left.
  static constexpr int order[VerticesPerQuad] = {0, 1, 2, 0, 2, 3};
  static constexpr float side[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  vertices_.clear();
  vertices_.reserve(quads.size() * VerticesPerQuad * FloatsPerVertex);
  for (const UiBatch& batch : batches) {
    for (std::size_t q = batch.first; q < batch.first + batch.count; ++q) {
      const UiQuad& quad = quads[q];
      const float halfWidth = Distance(quad.corners[0], quad.corners[1]) * 0.5f;
      const float halfHeight = Distance(quad.corners[1], quad.corners[2]) * 0.5f;
      // A soft edge fades out on both sides of the rectangle's edge, so the quad drawn reaches
      // `softness` beyond it; cut at the rectangle, a shadow or a glow would end in a hard line.
      const float grow = quad.softness;
      // An edge is twice its half length, so this factor gives a unit vector; a quad without width
      // gets a zero vector instead of a division by zero.
      const Vector3 xAxis = halfWidth > 0.0f ? (quad.corners[1] - quad.corners[0]) * (0.5f / halfWidth) : Vector3{};
      const Vector3 yAxis = halfHeight > 0.0f ? (quad.corners[2] - quad.corners[1]) * (0.5f / halfHeight) : Vector3{};
      // Plain textures are uploaded padded, so the quad's coordinates are scaled down to the part
      // the picture fills.
      const TexCoord extent = PaddedExtent(quad.texture);
      const Rect t{quad.uv.xMin * extent.u, quad.uv.yMin * extent.v, quad.uv.xMax * extent.u, quad.uv.yMax * extent.v};
      // Texture coordinates grow in proportion, so the picture keeps its scale: a width of 1 over
      // a half width of 50 with a softness of 5 adds 0.05 on each side.
      const float uGrow = halfWidth > 0.0f ? t.Width() * 0.5f * grow / halfWidth : 0.0f;
      const float vGrow = halfHeight > 0.0f ? t.Height() * 0.5f * grow / halfHeight : 0.0f;
      const float uv[4][2] = {{t.xMin, t.yMin}, {t.xMax, t.yMin}, {t.xMax, t.yMax}, {t.xMin, t.yMax}};
      const auto unit = static_cast<float>(UnitOf(batch, quad.texture));
      const Color& c = quad.color;
      for (int k : order) {
        const float sx = side[k][0];
        const float sy = side[k][1];
        const Vector3 p = quad.corners[static_cast<std::size_t>(k)] + xAxis * (sx * grow) + yAxis * (sy * grow);
        // The box position is measured from the quad's centre and includes the growth, while the
        // half sizes beside it do not: 50 with a softness of 5 gives positions of ±55 against a
        // half width of 50.
        vertices_.insert(vertices_.end(), {p.x, p.y, uv[k][0] + sx * uGrow, uv[k][1] + sy * vGrow, c.r, c.g, c.b, c.a,
                                           sx * (halfWidth + grow), sy * (halfHeight + grow), halfWidth, halfHeight,
                                           quad.cornerRadius, quad.softness, quad.distanceField ? 1.0f : 0.0f, unit});
      }
    }
  }
}

void GlUiPass::Draw(const std::vector<UiQuad>& quads, int width, int height, GlTextureCache& textures) {
  if (quads.empty()) return;
  const std::vector<UiBatch> batches = PlanUiBatches(quads);
  Fill(quads, batches);
  glUseProgram(program_.Id());
  glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
  for (std::size_t unit = 0; unit < units_.size(); ++unit) glUniform1i(units_[unit], static_cast<GLint>(unit));
  // Without the depth test, later quads paint over earlier ones, so their order decides what is on
  // top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const UiBatch& batch : batches) {
    if (Empty(batch.clip)) continue;
    Scissor(batch.clip);
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
      // The unit is selected before Get because an upload binds the new texture to the active
      // unit, and would otherwise displace the one bound for the previous unit.
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      // Units this run leaves unused still need a texture to sample from.
      glBindTexture(GL_TEXTURE_2D, textures.Get(unit < batch.textures.size() ? batch.textures[unit] : nullptr));
    }
    // Fill writes vertices batch after batch, so this offset holds only while the batches cover
    // the quads in order without gaps: a batch starting at quad 3 begins at vertex 18. Skipped
    // batches still have their vertices in the buffer.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first * VerticesPerQuad),
                 static_cast<GLsizei>(batch.count * VerticesPerQuad));
  }
  glActiveTexture(GL_TEXTURE0);
  // A scissor left on would also cut the next frame's first clear.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace pellora
