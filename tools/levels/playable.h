#pragma once

#include <string>

#include "tools/levels/level_spec.h"
#include "tools/levels/scratch_resources.h"

namespace pellora::levels {

// What the generator asks of the engine before it ships a board: the game loads it, plays every
// swipe from every board of its search as the rules model does, and wins it by its hints replayed
// as a player swipes. False, with `why` saying where it failed, otherwise.
bool Playable(const ScratchResources& scratch, const LevelSpec& level, std::string& why);

}  // namespace pellora::levels
