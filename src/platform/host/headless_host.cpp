#include "platform/host/headless_host.h"

#include <cmath>

#include "platform/scene/engine.h"

namespace pellora {

HeadlessHost::HeadlessHost(Engine& engine, Options options) : engine_(engine), options_(options) {
  engine_.GetScreen() = options_.screen;
}

void HeadlessHost::RunFrames(std::int64_t count) {
  // Nothing is drawn: the frame ends with the engine's own end of frame.
  for (std::int64_t i = 0; i < count; ++i) engine_.RunFrame(static_cast<float>(options_.frameSeconds));
}

std::int64_t HeadlessHost::FramesFor(double seconds) const {
  // 1 s of 1/60 s frames is 60 frames, not 61 for the rounding of the division.
  constexpr double tolerance = 1e-6;
  return static_cast<std::int64_t>(std::ceil(seconds / options_.frameSeconds - tolerance));
}

}  // namespace pellora
