#pragma once

#include "tools/levels/level_spec.h"
#include "tools/levels/trial.h"

namespace pellora::levels {

// What CI asks of a shipped level: its hints win when replayed as a player swipes, and every
// first swipe ends for the player as it did for the solver. Needs the only engine there is.
bool Playable(const ScratchResources& scratch, const LevelSpec& level);

}  // namespace pellora::levels
