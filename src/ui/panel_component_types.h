#pragma once

namespace pellora {

class ComponentRegistry;

// The in-level, start, result and video-not-ready panels, with the controls the scene gives them.
void RegisterPanelComponents(ComponentRegistry& registry);

}  // namespace pellora
