#pragma once

namespace pellora {

class JsonWriter;

// The screen overlay's part of the automation state dump: the panels shown, the hint gesture
// and the coin images in flight, as fields of the state object. Empty outside the game scene.
void WriteUiState(JsonWriter& state);

}  // namespace pellora
