#pragma once

#include <stdexcept>

#include "platform/core/vector3.h"
#include "platform/render/screen.h"

struct GLFWwindow;

namespace pellora {

class Engine;

// No window could be opened: no display, or no OpenGL 3.3 core driver.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game in a window: GLFW for the window and input, a GL renderer for the frames. The mouse
// (and touch, which the system reports as the mouse) is the primary pointer.
class DesktopHost {
 public:
  struct Options {
    // In screen units; on a high-DPI monitor the frame has more pixels.
    Screen window{540, 960};
    // Longest frame the game is told of, so a stall does not jump the board ahead.
    double maxFrameSeconds = 0.1;
  };

  // Opens the window and gives the engine its renderer and its screenshots' source. Throws
  // DisplayError.
  DesktopHost(Engine& engine, Options options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Plays, one frame of real time per drawn frame, until the window is closed.
  void Run();
  // The window's size in framebuffer pixels, as the engine's screen.
  Screen FramebufferSize() const;

 private:
  static DesktopHost& Of(GLFWwindow* window);
  static void OnFramebufferSize(GLFWwindow* window, int width, int height);
  static void OnIconify(GLFWwindow* window, int iconified);
  static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
  static void OnCursor(GLFWwindow* window, double x, double y);
  static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
  // The cursor in framebuffer pixels, y up from the bottom-left.
  Vector3 CursorOnScreen() const;

  Engine& engine_;
  Options options_;
  GLFWwindow* window_ = nullptr;
  bool iconified_ = false;
  bool pointerDown_ = false;
};

}  // namespace pellora
