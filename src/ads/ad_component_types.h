#pragma once

namespace pellora {

class ComponentRegistry;

// The ad and analytics components that scenes name, with the fields they set.
void RegisterAdComponents(ComponentRegistry& registry);

}  // namespace pellora
