#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/subscription.h"

namespace pellora {

// A list of callbacks. A callback made from a receiver and one of its methods is identified by
// that pair, so a freshly made callback for the same pair unsubscribes the one added earlier.
// Subscribe and Unsubscribe are for callers that end their callbacks by hand; Listen is for
// those that may go first, and ends with the Subscription it returns.
template <typename... Args>
class Event {
 public:
  Event() = default;
  // Subscriptions name this event's list: a copy would share it.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <typename Receiver>
  void Subscribe(Receiver* receiver, void (Receiver::*method)(Args...)) {
    Add(receiver, method, false);
  }

  // Subscribes for as long as the returned subscription lives. Once it has ended the callback
  // is not called again, not even by a raise already under way.
  template <typename Receiver>
  Subscription Listen(Receiver* receiver, void (Receiver::*method)(Args...)) {
    return Subscription(callbacks_, Add(receiver, method, true), &Event::End);
  }

  // Removes the most recent subscription of this receiver and method, a listening one
  // included; does nothing if none.
  template <typename Receiver>
  void Unsubscribe(Receiver* receiver, void (Receiver::*method)(Args...)) {
    std::vector<Entry>& entries = callbacks_->entries;
    const Key key = Key::Of(receiver, method);
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.key == key; });
    if (found == entries.rend()) return;
    entries.erase(std::next(found).base());
    ++callbacks_->removals;
  }

  // Raising calls a snapshot, so callbacks may subscribe or unsubscribe while it runs.
  void Raise(Args... args) const {
    if (callbacks_->entries.empty()) return;
    // Kept here in case a callback destroys the event.
    const std::shared_ptr<Callbacks> callbacks = callbacks_;
    const std::vector<Entry> snapshot = callbacks->entries;
    const std::uint64_t removals = callbacks->removals;
    for (const Entry& entry : snapshot) {
      // Only a removal since the snapshot can have ended a subscription on it.
      if (entry.listening && callbacks->removals != removals && !callbacks->Holds(entry.id)) continue;
      entry.call(entry, args...);
    }
  }

  bool Empty() const { return callbacks_->entries.empty(); }
  std::size_t Count() const { return callbacks_->entries.size(); }

 private:
  struct Key {
    const void* receiver = nullptr;
    std::type_index type = typeid(void);
    unsigned char method[2 * sizeof(void*)] = {};

    template <typename Receiver, typename Method>
    static Key Of(Receiver* receiver, Method m) {
      static_assert(sizeof(Method) <= sizeof(Key::method), "unusual member pointer size");
      Key key{receiver, typeid(Method), {}};
      std::memcpy(key.method, &m, sizeof(Method));
      return key;
    }
    bool operator==(const Key& o) const {
      return receiver == o.receiver && type == o.type && std::memcmp(method, o.method, sizeof(method)) == 0;
    }
  };
  struct Entry;
  // Calls the entry's method on its receiver: a plain function of the receiver's type, so an
  // entry copies without allocating and a raise's snapshot costs one allocation.
  using Call = void (*)(const Entry& entry, Args... args);
  struct Entry {
    Key key;
    std::uint64_t id = 0;
    // Made by Listen: called only while its subscription lasts.
    bool listening = false;
    void* receiver = nullptr;
    Call call = nullptr;
  };
  struct Callbacks {
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    // Subscriptions removed so far.
    std::uint64_t removals = 0;

    bool Holds(std::uint64_t id) const {
      return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    }
  };

  template <typename Receiver>
  std::uint64_t Add(Receiver* receiver, void (Receiver::*method)(Args...), bool listening) {
    const std::uint64_t id = ++callbacks_->lastId;
    callbacks_->entries.push_back({Key::Of(receiver, method), id, listening, receiver, &CallMethod<Receiver>});
    return id;
  }

  template <typename Receiver>
  static void CallMethod(const Entry& entry, Args... args) {
    void (Receiver::*method)(Args...) = nullptr;
    std::memcpy(&method, entry.key.method, sizeof(method));
    (static_cast<Receiver*>(entry.receiver)->*method)(args...);
  }

  static void End(void* callbacks, std::uint64_t id) {
    Callbacks& ended = *static_cast<Callbacks*>(callbacks);
    ended.removals += std::erase_if(ended.entries, [id](const Entry& e) { return e.id == id; });
  }

  std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
};

}  // namespace pellora
