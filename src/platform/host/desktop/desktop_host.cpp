/*
 * Puts the engine in a GLFW window with an OpenGL 3.3 core context and feeds it real time and
 * input. The constructor must have the context current before it builds the renderer, and teardown
 * takes the GL objects out of the engine before the window goes. Run alternates event polling with
 * engine frames, and GLFW calls the static callbacks from inside that polling, so input is queued
 * before the frame that follows. The callbacks find their host through the window's user pointer
 * and share the iconified and pointer flags with the loop.
 */
#include "platform/host/desktop/desktop_host.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/device.h"
#include "platform/device/frame_source.h"
#include "platform/input/input.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {

// Reading the error also clears it in GLFW, so a second call for the same failure gives "unknown
// reason". The text is copied because GLFW owns the description.
std::string LastGlfwError() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description != nullptr ? description : "unknown reason";
}

int GlfwKey(Key key) {
  switch (key) {
    case Key::P:
      return GLFW_KEY_P;
    case Key::Escape:
      return GLFW_KEY_ESCAPE;
    case Key::Space:
      return GLFW_KEY_SPACE;
    case Key::Backspace:
      return GLFW_KEY_BACKSPACE;
    case Key::Up:
      return GLFW_KEY_UP;
    case Key::Down:
      return GLFW_KEY_DOWN;
    case Key::Left:
      return GLFW_KEY_LEFT;
    case Key::Right:
      return GLFW_KEY_RIGHT;
    case Key::W:
      return GLFW_KEY_W;
    case Key::A:
      return GLFW_KEY_A;
    case Key::S:
      return GLFW_KEY_S;
    case Key::D:
      return GLFW_KEY_D;
  }
  return GLFW_KEY_UNKNOWN;
}

// Searches GlfwKey backwards, so one table serves both directions: GLFW_KEY_W gives Key::W, while
// a key the game has no use for gives nullopt.
std::optional<Key> GameKey(int glfwKey) {
  for (const Key key : AllValues<Key>()) {
    if (GlfwKey(key) == glfwKey) return key;
  }
  return std::nullopt;
}

}  // namespace

DesktopHost::DesktopHost(Engine& engine, Options options) : engine_(engine), options_(options) {
  if (glfwInit() != GLFW_TRUE) throw DisplayError("cannot open a window: " + LastGlfwError());
  // Hints affect only windows created after them, so all of them come before glfwCreateWindow.
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  // The renderer draws straight into the window, depth test and all.
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  // Smooth edges on the tiles' corners, the tracks' curves and the holes' rims.
  glfwWindowHint(GLFW_SAMPLES, GlFrameTarget::Samples);
  window_ = glfwCreateWindow(options_.window.width, options_.window.height, "Pellora", nullptr, nullptr);
  if (window_ == nullptr) {
    // Taken before glfwTerminate, which discards GLFW's stored error.
    const std::string reason = LastGlfwError();
    glfwTerminate();
    throw DisplayError("cannot open an OpenGL 3.3 window: " + reason);
  }
  glfwMakeContextCurrent(window_);
  glfwSwapInterval(1);
  // Set before the callbacks are registered, since Of dereferences this pointer without a check.
  glfwSetWindowUserPointer(window_, this);
  glfwSetFramebufferSizeCallback(window_, OnFramebufferSize);
  glfwSetWindowIconifyCallback(window_, OnIconify);
  glfwSetMouseButtonCallback(window_, OnMouseButton);
  glfwSetCursorPosCallback(window_, OnCursor);
  glfwSetKeyCallback(window_, OnKey);

  // The size callback reports only changes, so the starting size is set here.
  engine_.GetScreen() = FramebufferSize();
  try {
    auto renderer = std::make_unique<GlRenderer>(ShaderTarget::Gl33Core, [this] { glfwSwapBuffers(window_); });
    // The frame source keeps working after the move below: moving the unique_ptr leaves the
    // renderer at the same address.
    engine_.GetDevice().SetFrameSource(std::make_unique<GlFrameSource>(*renderer, engine_));
    engine_.SetRenderer(std::move(renderer));
  } catch (const std::exception& error) {
    // A constructor that throws gets no destructor call, so the cleanup is repeated here. The
    // blank source replaces one that may refer to a renderer already destroyed by unwinding.
    engine_.GetDevice().SetFrameSource(std::make_unique<BlankFrameSource>());
    glfwDestroyWindow(window_);
    glfwTerminate();
    throw DisplayError(std::string("cannot draw in the window: ") + error.what());
  }
}

DesktopHost::~DesktopHost() {
  // GL objects go while their context is still there.
  engine_.GetDevice().SetFrameSource(std::make_unique<BlankFrameSource>());
  // Goes after the frame source, which was built on a reference to this renderer.
  engine_.SetRenderer(nullptr);
  glfwDestroyWindow(window_);
  glfwTerminate();
}

void DesktopHost::Run() {
  double last = glfwGetTime();
  while (glfwWindowShouldClose(window_) != GLFW_TRUE) {
    if (iconified_) {
      // A paused app sleeps until the window comes back, and does not count the time away.
      glfwWaitEvents();
      last = glfwGetTime();
      continue;
    }
    glfwPollEvents();
    const double now = glfwGetTime();
    // With the default limit of 0.1 s, a 0.25 s stall counts as 0.1 s. The other 0.15 s is
    // dropped, not caught up later, because last moves to now.
    const double frame = std::clamp(now - last, 0.0, options_.maxFrameSeconds);
    last = now;
    engine_.RunFrame(static_cast<float>(frame));
  }
}

Screen DesktopHost::FramebufferSize() const {
  int width = 0;
  int height = 0;
  glfwGetFramebufferSize(window_, &width, &height);
  // At least 1 x 1, even when GLFW reports 0 x 0 for an iconified window.
  return {std::max(width, 1), std::max(height, 1)};
}

DesktopHost& DesktopHost::Of(GLFWwindow* window) {
  return *static_cast<DesktopHost*>(glfwGetWindowUserPointer(window));
}

void DesktopHost::OnFramebufferSize(GLFWwindow* window, int width, int height) {
  // An iconified window reports 0 x 0; the game keeps the last real size.
  if (width > 0 && height > 0) Of(window).engine_.GetScreen() = {width, height};
}

void DesktopHost::OnIconify(GLFWwindow* window, int iconified) {
  DesktopHost& host = Of(window);
  host.iconified_ = iconified == GLFW_TRUE;
  host.engine_.SetAppPaused(host.iconified_);
}

// GLFW gives the cursor in window units with y down, so it is scaled and then flipped. In a 540 x
// 960 window with a 1080 x 1920 framebuffer, (100, 200) becomes (200, 1520).
Vector3 DesktopHost::CursorOnScreen() const {
  double x = 0.0;
  double y = 0.0;
  glfwGetCursorPos(window_, &x, &y);
  int windowWidth = 0;
  int windowHeight = 0;
  glfwGetWindowSize(window_, &windowWidth, &windowHeight);
  const Screen frame = FramebufferSize();
  const double scaleX = windowWidth > 0 ? static_cast<double>(frame.width) / windowWidth : 1.0;
  const double scaleY = windowHeight > 0 ? static_cast<double>(frame.height) / windowHeight : 1.0;
  return {static_cast<float>(x * scaleX), static_cast<float>(frame.height - y * scaleY), 0.0f};
}

void DesktopHost::OnMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  DesktopHost& host = Of(window);
  Input& input = host.engine_.GetInput();
  // The flag keeps downs and ups strictly alternating: a release with no press before it is
  // dropped.
  if (action == GLFW_PRESS && !host.pointerDown_) {
    host.pointerDown_ = true;
    input.QueuePointerDown(host.CursorOnScreen());
  } else if (action == GLFW_RELEASE && host.pointerDown_) {
    host.pointerDown_ = false;
    input.QueuePointerUp(host.CursorOnScreen());
  }
}

void DesktopHost::OnCursor(GLFWwindow* window, double /*x*/, double /*y*/) {
  DesktopHost& host = Of(window);
  if (host.pointerDown_) host.engine_.GetInput().QueuePointerMove(host.CursorOnScreen());
}

void DesktopHost::OnKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
  // Drops releases and GLFW's repeats, so a held key is queued once.
  if (action != GLFW_PRESS) return;
  if (const std::optional<Key> game = GameKey(key)) Of(window).engine_.GetInput().QueueKeyDown(*game);
}

}  // namespace pellora
