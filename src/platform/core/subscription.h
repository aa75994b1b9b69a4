#pragma once

#include <cstdint>
#include <memory>

namespace pellora {

// One callback's place on an event, held by whoever the callback calls. It ends when it is
// reset, assigned over or destroyed, so a listener that keeps it as a member is never called
// after it has gone. It does not keep the event alive: ending it after the event has gone
// does nothing.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept
      : callbacks_(std::move(other.callbacks_)), id_(other.id_), end_(other.end_) {
    other.Forget();
  }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      callbacks_ = std::move(other.callbacks_);
      id_ = other.id_;
      end_ = other.end_;
      other.Forget();
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const std::shared_ptr<void> callbacks = callbacks_.lock()) end_(callbacks.get(), id_);
    Forget();
  }

 private:
  template <typename... Args>
  friend class Event;

  using End = void (*)(void* callbacks, std::uint64_t id);

  Subscription(std::weak_ptr<void> callbacks, std::uint64_t id, End end)
      : callbacks_(std::move(callbacks)), id_(id), end_(end) {}

  void Forget() {
    callbacks_.reset();
    id_ = 0;
    end_ = nullptr;
  }

  std::weak_ptr<void> callbacks_;
  std::uint64_t id_ = 0;
  End end_ = nullptr;
};

}  // namespace pellora
