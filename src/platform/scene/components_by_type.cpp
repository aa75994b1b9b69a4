/*
 * Numbers each listed component's dynamic type and keeps one example per type for the header's
 * searches.
 */
#include "platform/scene/components_by_type.h"

namespace pellora {

void ComponentsByType::Index(List list) {
  list_ = std::move(list);
  typeOf_.clear();
  examples_.assign(numbers_.size(), nullptr);
  for (Component* component : *list_) {
    // The size is read before the insertion, so a new type gets the next free number.
    const auto [at, added] = numbers_.try_emplace(&typeid(*component), static_cast<std::uint32_t>(numbers_.size()));
    const std::uint32_t type = at->second;
    if (added) examples_.push_back(nullptr);
    if (examples_[type] == nullptr) examples_[type] = component;
    typeOf_.push_back(type);
  }
}

}  // namespace pellora
