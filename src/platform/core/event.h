#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace pellora {

// A list of callbacks. A callback made from a receiver and one of its methods is identified by
// that pair, so a freshly made callback for the same pair unsubscribes the one added earlier.
template <typename... Args>
class Event {
 public:
  template <typename Receiver>
  void Subscribe(Receiver* receiver, void (Receiver::*method)(Args...)) {
    callbacks_.push_back({Key::Of(receiver, method), [receiver, method](Args... args) { (receiver->*method)(args...); }});
  }

  // Removes the most recent subscription of this receiver and method; does nothing if none.
  template <typename Receiver>
  void Unsubscribe(Receiver* receiver, void (Receiver::*method)(Args...)) {
    const Key key = Key::Of(receiver, method);
    const auto found = std::find_if(callbacks_.rbegin(), callbacks_.rend(), [&](const Entry& e) { return e.key == key; });
    if (found != callbacks_.rend()) callbacks_.erase(std::next(found).base());
  }

  // Raising calls a snapshot, so callbacks may subscribe or unsubscribe while it runs.
  void Raise(Args... args) const {
    if (callbacks_.empty()) return;
    const std::vector<Entry> snapshot = callbacks_;
    for (const Entry& entry : snapshot) entry.call(args...);
  }

  bool Empty() const { return callbacks_.empty(); }
  std::size_t Count() const { return callbacks_.size(); }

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
  struct Entry {
    Key key;
    std::function<void(Args...)> call;
  };

  std::vector<Entry> callbacks_;
};

}  // namespace pellora
