#pragma once

#include <memory>

namespace pellora {

// Base of everything that may be destroyed while someone still names it. The life token dies
// with the object, so a Ref taken earlier never follows a stale pointer, even when a new object
// later lives at the same address.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::shared_ptr<const Object*>& LifeToken() const { return token_; }

 private:
  std::shared_ptr<const Object*> token_ = std::make_shared<const Object*>(this);
};

// A weak handle: equal to none once its object is gone.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object != nullptr) {
      token_ = object->LifeToken();
      object_ = object;
    }
  }
  template <typename U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  std::weak_ptr<const Object*> token_;
  T* object_ = nullptr;
};

}  // namespace pellora
