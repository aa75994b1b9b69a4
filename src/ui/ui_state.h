#pragma once

#include "platform/host/automation_json.h"

namespace pellora {

// The screen overlay's part of the automation state dump: the panels shown, the hint gesture
// and the coin images in flight. Empty outside the game scene.
void WriteUiState(Json& state);

}  // namespace pellora
