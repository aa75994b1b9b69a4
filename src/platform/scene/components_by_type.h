#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"

namespace pellora {

// A list of components sorted out by dynamic type, so that a search for a type asks it of each
// type in the list once rather than of every component: a dynamic_cast that fails compares type
// names all along the object's chain of base classes, and a level holds some 400 components of
// a few dozen types.
class ComponentsByType {
 public:
  using List = std::shared_ptr<const std::vector<Component*>>;

  const List& Indexed() const { return list_; }
  void Index(List list);
  // Every component of the list that is a T, in the list's order.
  template <typename T>
  std::vector<T*> Of() const;
  // The first of them; none when there is none.
  template <typename T>
  T* FirstOf() const;

 private:
  template <typename T>
  static T* As(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);
    }
  }
  // For each type, whether its components are Ts.
  template <typename T>
  const std::vector<char>& Ask() const;

  List list_;
  // Numbers given to types as they are first met, for the life of the index.
  std::unordered_map<const std::type_info*, std::uint32_t> numbers_;
  // For each component of the list, its type's number.
  std::vector<std::uint32_t> typeOf_;
  // For each type number, a component of the list of that type, if any.
  std::vector<Component*> examples_;
  mutable std::vector<char> answers_;
};

template <typename T>
const std::vector<char>& ComponentsByType::Ask() const {
  answers_.assign(examples_.size(), 0);
  for (std::size_t type = 0; type < examples_.size(); ++type) {
    answers_[type] = examples_[type] != nullptr && dynamic_cast<T*>(examples_[type]) != nullptr;
  }
  return answers_;
}

template <typename T>
std::vector<T*> ComponentsByType::Of() const {
  std::vector<T*> found;
  if (!list_) return found;
  const std::vector<char>& isT = Ask<T>();
  for (std::size_t i = 0; i < list_->size(); ++i) {
    if (isT[typeOf_[i]]) found.push_back(As<T>((*list_)[i]));
  }
  return found;
}

template <typename T>
T* ComponentsByType::FirstOf() const {
  if (!list_) return nullptr;
  const std::vector<char>& isT = Ask<T>();
  for (std::size_t i = 0; i < list_->size(); ++i) {
    if (isT[typeOf_[i]]) return As<T>((*list_)[i]);
  }
  return nullptr;
}

}  // namespace pellora
