#pragma once

namespace pellora {

class Engine;

// Draws the engine's scenes at the end of every frame. Hosts pick the backend: the headless
// host draws nothing, the desktop and web hosts draw with GL.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void Render(Engine& engine) = 0;
  // Puts the frame just drawn on the screen.
  virtual void Present() {}
};

}  // namespace pellora
