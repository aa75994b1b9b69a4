#pragma once

#include <vector>

#include "tools/levels/level_spec.h"

namespace pellora::levels {

// The first levels, made by hand: each teaches one idea.
std::vector<LevelSpec> Lessons();

}  // namespace pellora::levels
