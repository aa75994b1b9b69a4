/*
 * Defines the states an ad element passes through and the table that gives generic enum code their
 * names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/enum_names.h"
#include "platform/sdk/ad_type.h"

namespace pellora {

enum class AdState : std::int32_t {
  None = 0,
  Create = 1,
  Loading = 2,
  Loaded = 3,
  LoadFail = 4,
  Show = 5,
  Hide = 6,
  Destory = 7,
};

template <>
struct EnumTraits<AdState> {
  // The array's size follows from the list, so a state left out here still compiles. A new state
  // needs an entry here and a case in AdStateName.
  static constexpr std::array values{EnumName{"None", AdState::None},         EnumName{"Create", AdState::Create},
                                     EnumName{"Loading", AdState::Loading},   EnumName{"Loaded", AdState::Loaded},
                                     EnumName{"LoadFail", AdState::LoadFail}, EnumName{"Show", AdState::Show},
                                     EnumName{"Hide", AdState::Hide},         EnumName{"Destory", AdState::Destory}};
};

}  // namespace pellora
