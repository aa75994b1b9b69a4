#pragma once

#include <string_view>

#include "platform/core/enum_names.h"

namespace pellora {

// What a template may write for the game's own value types: an enum by its name or its number
// (EnumTraits, enum_names.h), a record as below.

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
