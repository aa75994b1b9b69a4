#pragma once

#include "platform/core/json_fwd.h"

namespace pellora {

// The screen overlay's part of the automation state dump: the panels shown, the hint gesture
// and the coin images in flight. Empty outside the game scene.
void WriteUiState(Json& state);

}  // namespace pellora
