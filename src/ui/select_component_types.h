#pragma once

namespace pellora {

class ComponentRegistry;

// The level list's and the skin panel's components that templates name, with their fields.
void RegisterSelectComponents(ComponentRegistry& registry);

}  // namespace pellora
