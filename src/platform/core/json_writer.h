#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/json_fwd.h"

namespace pellora {

// Writes one JSON value piece by piece, in order: the automation interface writes its answers
// straight to text this way, and the same calls build a tree where a caller wants one. An
// object's fields are a Key each, then the field's value.
class JsonWriter {
 public:
  virtual ~JsonWriter() = default;

  virtual void BeginObject() = 0;
  virtual void EndObject() = 0;
  virtual void BeginArray() = 0;
  virtual void EndArray() = 0;
  virtual void Key(std::string_view name) = 0;
  virtual void Null() = 0;
  virtual void Bool(bool value) = 0;
  virtual void Integer(std::int64_t value) = 0;
  virtual void Unsigned(std::uint64_t value) = 0;
  virtual void Number(double value) = 0;
  // A float in its shortest form: 0.1f reads 0.1, not 0.10000000149011612.
  virtual void Float(float value) = 0;
  virtual void String(std::string_view value) = 0;
  // A value built as a tree elsewhere.
  virtual void Tree(const Json& value) = 0;
  // Forgets what was written, to start the value again.
  virtual void Clear() = 0;

  // A value of a C++ type, stored as a tree would store it: a float as its double.
  template <typename T>
  void Value(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      Bool(value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
      Null();
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      Integer(value);
    } else if constexpr (std::is_integral_v<T>) {
      Unsigned(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      Number(static_cast<double>(value));
    } else {
      String(value);
    }
  }

  template <typename T>
  JsonWriter& Field(std::string_view name, const T& value) {
    Key(name);
    Value(value);
    return *this;
  }
};

}  // namespace pellora
