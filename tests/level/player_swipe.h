#pragma once

#include "platform/core/vector3.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace pellora::testing {

// A swipe between two screen positions in pixels, as the player makes it: the press, which
// opens the swipe gate where it lands on the board's touch area, a frame, the release and a
// frame. Every fixture swipes so, by the player's own input path.
inline void PlayerSwipe(Engine& engine, Vector3 from, Vector3 to, float frameSeconds) {
  engine.GetInput().QueuePointerDown(from);
  engine.RunFrame(frameSeconds);
  engine.GetInput().QueuePointerUp(to);
  engine.RunFrame(frameSeconds);
}

}  // namespace pellora::testing
