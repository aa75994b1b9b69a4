#pragma once

#include "platform/render/renderer.h"

namespace pellora {

// For hosts without a GPU.
class NullRenderer : public Renderer {
 public:
  void Render(Engine& /*engine*/) override {}
};

}  // namespace pellora
