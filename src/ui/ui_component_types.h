#pragma once

namespace pellora {

class ComponentRegistry;

// The game's UI components that templates may name, with the fields they set.
void RegisterUiGameComponents(ComponentRegistry& registry);

}  // namespace pellora
