#pragma once

#include <cstdint>

#include "platform/render/screen.h"

namespace pellora {

class Engine;

// Runs the engine with no window, GPU or sound device. Every frame has the same length, so a
// script gives the same result on every machine.
class HeadlessHost {
 public:
  struct Options {
    double frameSeconds = 1.0 / 60.0;
    Screen screen;
  };

  // The screen size is handed to the engine at once.
  HeadlessHost(Engine& engine, Options options);

  Engine& GetEngine() const { return engine_; }
  double FrameSeconds() const { return options_.frameSeconds; }
  const Screen& GetScreen() const { return options_.screen; }

  void RunFrames(std::int64_t count);
  // The whole frames that cover `seconds`, rounded up.
  std::int64_t FramesFor(double seconds) const;

 private:
  Engine& engine_;
  Options options_;
};

}  // namespace pellora
