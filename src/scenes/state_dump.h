#pragma once

#include "platform/core/json_fwd.h"

namespace pellora {

// The game's part of the automation state dump, under the game's own names: progress, the
// level manager's flags, the board's balls and holes, and the camera over them.
void WriteGameState(Json& state);

}  // namespace pellora
