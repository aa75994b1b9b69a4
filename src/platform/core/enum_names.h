#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pellora {

// The one table of an enum's names: what templates, scripts, the state dump and the log read
// and write. Specialise EnumTraits<E> next to the enum:
//
//   template <> struct EnumTraits<Direction> {
//     static constexpr std::array values{EnumName{"Up", Direction::Up}, ...};
//   };
template <typename E>
struct EnumTraits;

template <typename E>
struct EnumName {
  constexpr EnumName(const char* name_, E value_) : name(name_), value(value_) {}
  const char* name;
  E value;
};

template <typename E>
concept NamedEnum = requires {
  EnumTraits<E>::values;
};

// "Unknown" for a value the table lacks, which only a cast can make.
template <NamedEnum E>
constexpr const char* NameOf(E value) {
  for (const EnumName<E>& entry : EnumTraits<E>::values) {
    if (entry.value == value) return entry.name;
  }
  return "Unknown";
}

// Names compare exactly, case included.
template <NamedEnum E>
constexpr std::optional<E> ValueNamed(std::string_view name) {
  for (const EnumName<E>& entry : EnumTraits<E>::values) {
    if (name == entry.name) return entry.value;
  }
  return std::nullopt;
}

// Every value, in the table's order.
template <NamedEnum E>
constexpr auto AllValues() {
  constexpr std::size_t count = EnumTraits<E>::values.size();
  std::array<E, count> values{};
  for (std::size_t i = 0; i < count; ++i) values[i] = EnumTraits<E>::values[i].value;
  return values;
}

}  // namespace pellora
