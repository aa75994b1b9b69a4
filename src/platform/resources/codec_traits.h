#pragma once

#include <string_view>

namespace pellora {

// What a template may write for the game's own value types. Specialise these next to the
// registration of the components that use the types.

// An enum: EnumTraits<E>::values, an array of EnumName<E>. A template gives a value by its name
// or by its number.
template <typename E>
struct EnumTraits;

template <typename E>
struct EnumName {
  constexpr EnumName(std::string_view name_, E value_) : name(name_), value(value_) {}
  std::string_view name;
  E value;
};

// A record: RecordTraits<R>::fields, a tuple of RecordField. A template gives a record as an
// object; fields it leaves out keep the record's defaults.
template <typename R>
struct RecordTraits;

template <typename R, typename M>
struct RecordField {
  constexpr RecordField(std::string_view name_, M R::*member_) : name(name_), member(member_) {}
  std::string_view name;
  M R::*member;
};

}  // namespace pellora
