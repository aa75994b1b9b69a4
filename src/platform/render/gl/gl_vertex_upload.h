#pragma once

#include "platform/render/gl/gl_api.h"
#include "platform/render/vertex_data.h"

namespace pellora {

// The buffers of one mesh as the mesh program reads them: point, normal and texture coordinate.
struct GlVertexBuffers {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

// Made on first use, then refilled with `data`.
void Upload(GlVertexBuffers& buffers, const VertexData& data);
void Free(GlVertexBuffers& buffers);

}  // namespace pellora
