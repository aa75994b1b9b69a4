/*
 * Carries a call from an object handle to the operating system: the handle passes it to its
 * bridge, which records it and then hands it to the derived class's Invoke. The type names serve
 * to spell out a call's signature.
 */
#include "platform/device/os_bridge.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace pellora {

const char* OsTypeName(const OsArg& arg) {
  return std::visit(
      [](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) return "boolean";
        if constexpr (std::is_same_v<T, std::int32_t>) return "int";
        if constexpr (std::is_same_v<T, std::int64_t>) return "long";
        if constexpr (std::is_same_v<T, std::string>) return "String";
        if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) return "long[]";
      },
      arg);
}

OsObject::OsObject(OsBridge* bridge, std::string className, int id)
    : bridge_(bridge), className_(std::move(className)), id_(id) {}

OsResult OsObject::CallWith(std::string_view method, std::vector<OsArg> args) const {
  // This also guards the bridge used below, since IsNull is true once the bridge is gone.
  if (IsNull()) return {};
  return bridge_->Call(*this, method, std::move(args));
}

std::string OsBridge::Signature(std::string_view method, const std::vector<OsArg>& args) {
  std::string text(method);
  text += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += OsTypeName(args[i]);
  }
  return text + ')';
}

OsResult OsBridge::Call(const OsObject& target, std::string_view method, std::vector<OsArg> args) {
  // Recorded before Invoke, so a call that throws is still kept; args is copied because Invoke
  // reads it next.
  calls_.Add({target.ClassName(), std::string(method), args});
  return Invoke(target, method, args);
}

}  // namespace pellora
