#pragma once

namespace pellora {

class ComponentRegistry;

// The ad and analytics components that scenes name, with the fields they set; the ad screens
// register beside themselves in scenes/.
void RegisterAdComponents(ComponentRegistry& registry);

}  // namespace pellora
