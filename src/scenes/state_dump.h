#pragma once

namespace pellora {

class JsonWriter;

// The game's part of the automation state dump, under the game's own names: progress, the
// level manager's flags, the board's balls and holes, and the camera over them. Written as
// fields of the state object that `state` has open.
void WriteGameState(JsonWriter& state);

}  // namespace pellora
