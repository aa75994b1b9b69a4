#pragma once

#include <string>

#include "platform/render/gl/gl_api.h"

namespace pellora {

// A linked shader program; needs a current context. Throws std::runtime_error with the
// compiler's log when a stage does not compile or the program does not link.
class GlProgram {
 public:
  GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace pellora
