#pragma once

#include "tools/levels/level_spec.h"

namespace pellora::levels {

// The balls besides the player's that can be taken away with the level still winnable: a ball
// the level does not need, whatever it changes on the way. `maxStates` bounds each search; a
// search cut short counts the ball as needed.
int RemovableBalls(const LevelSpec& level, int maxStates);

}  // namespace pellora::levels
