#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/ref.h"

namespace pellora {

class OsBridge;
class OsObject;

// What may pass across the bridge, as the OS's own types: boolean, int, long, String, long[].
using OsArg = std::variant<bool, std::int32_t, std::int64_t, std::string, std::vector<std::int64_t>>;
// What comes back: nothing (void, or a null object), a value, or another object.
using OsResult = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, OsObject>;

// A handle to one of the operating system's objects, of a named class, reached through the
// bridge that made it. A null handle, or one whose bridge is gone, answers every call with
// nothing.
class OsObject {
 public:
  OsObject() = default;
  OsObject(OsBridge* bridge, std::string className, int id);

  bool IsNull() const { return !bridge_ || id_ == 0; }
  const std::string& ClassName() const { return className_; }
  int Id() const { return id_; }

  template <typename... Args>
  OsResult Call(std::string_view method, Args&&... args) const {
    return CallWith(method, std::vector<OsArg>{OsArg(std::forward<Args>(args))...});
  }
  // Throws OsCallError when the object has no such method.
  OsResult CallWith(std::string_view method, std::vector<OsArg> args) const;

  friend bool operator==(const OsObject& a, const OsObject& b) {
    return a.bridge_ == b.bridge_ && a.className_ == b.className_ && a.id_ == b.id_;
  }

 private:
  Ref<OsBridge> bridge_;
  std::string className_;
  int id_ = 0;
};

}  // namespace pellora
