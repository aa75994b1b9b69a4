#pragma once

#include <stdexcept>

#include "platform/core/vector3.h"
#include "platform/render/screen.h"

namespace pellora {

class Engine;

// The page has no WebGL2.
class WebGlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game in a browser page: WebGL2 on the page's canvas, pointer events for touch and mouse,
// and one frame per animation callback, so the browser is never blocked.
class WebHost {
 public:
  struct Options {
    // The CSS selector of the canvas the game draws on.
    const char* canvas = "#canvas";
    // Longest frame the game is told of, so a stall does not jump the board ahead.
    double maxFrameSeconds = 0.1;
  };

  // Makes the canvas's WebGL2 context and gives the engine its renderer, OS bridge and sound.
  // Throws WebGlError.
  WebHost(Engine& engine, Options options);
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Hands the frames to the browser and never returns. It unwinds the caller's stack, so the
  // host and the engine must live elsewhere, as long as the page.
  void Run();

  // Called by the browser: an animation frame, the page hidden or shown, and the page's
  // listeners, with positions in canvas pixels, y up from the bottom-left.
  void Frame();
  void SetHidden(bool hidden);
  void OnPointer(int phase, Vector3 position);
  void OnKey(int key);

 private:
  // The canvas's backing store follows its CSS size times the device's pixel ratio.
  void FitCanvas();

  Engine& engine_;
  Options options_;
  double lastMilliseconds_ = 0.0;
  bool hidden_ = false;
  bool pointerDown_ = false;
  bool firstFrameShown_ = false;
  // The page asked for the log in its console.
  bool consoleLog_ = false;
};

}  // namespace pellora
