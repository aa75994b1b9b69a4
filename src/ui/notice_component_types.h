#pragma once

namespace pellora {

class ComponentRegistry;

// The board's own messages: a lesson's caption and the lost-board notice with its switch.
void RegisterNoticeComponents(ComponentRegistry& registry);

}  // namespace pellora
