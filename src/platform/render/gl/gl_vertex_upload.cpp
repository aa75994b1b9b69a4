/*
 * Fills a mesh's vertex and index buffers on the GPU and releases them again. Upload makes the GL
 * objects while the vertex array's name is still zero and only replaces their contents after that;
 * Free zeroes the names, so the same struct can be uploaded anew. Both need a current GL context.
 */
#include "platform/render/gl/gl_vertex_upload.h"

#include <cstdint>

namespace pellora {

void Upload(GlVertexBuffers& buffers, const VertexData& data) {
  const bool made = buffers.vertexArray != 0;
  if (!made) {
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glGenBuffers(1, &buffers.indexBuffer);
  }
  buffers.indexCount = static_cast<GLsizei>(data.indices.size());
  // Bound before the index buffer, because the vertex array records that binding.
  glBindVertexArray(buffers.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // The vertex array keeps this layout and a refill keeps the buffer's name, so once is enough.
  // Offsets count floats: the normal starts after 3, at byte 12.
  if (!made) {
    constexpr GLsizei stride = VertexData::FloatsPerVertex * sizeof(float);
    const auto offset = [](std::size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, offset(6));
  }
  // Left bound, it would take on the next index buffer bound elsewhere.
  glBindVertexArray(0);
}

void Free(GlVertexBuffers& buffers) {
  glDeleteVertexArrays(1, &buffers.vertexArray);
  glDeleteBuffers(1, &buffers.vertexBuffer);
  glDeleteBuffers(1, &buffers.indexBuffer);
  buffers = {};
}

}  // namespace pellora
