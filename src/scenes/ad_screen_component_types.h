#pragma once

namespace pellora {

class ComponentRegistry;

// The two screens that drive the ads by hand, with the buttons their scenes set.
void RegisterAdScreenComponents(ComponentRegistry& registry);

}  // namespace pellora
