#pragma once

#include <array>
#include <cstdint>

#include "platform/core/enum_names.h"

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
  static constexpr std::array values{EnumName{"None", AdState::None},       EnumName{"Create", AdState::Create},
                                     EnumName{"Loading", AdState::Loading}, EnumName{"Loaded", AdState::Loaded},
                                     EnumName{"LoadFail", AdState::LoadFail}, EnumName{"Show", AdState::Show},
                                     EnumName{"Hide", AdState::Hide},       EnumName{"Destory", AdState::Destory}};
};

enum class AdType : std::int32_t {
  None = 0,
  Banner = 1,
  Interstitial = 2,
  Rewarded = 3,
  NativeSplash = 4,
};

template <>
struct EnumTraits<AdType> {
  static constexpr std::array values{EnumName{"None", AdType::None}, EnumName{"Banner", AdType::Banner},
                                     EnumName{"Interstitial", AdType::Interstitial},
                                     EnumName{"Rewarded", AdType::Rewarded},
                                     EnumName{"NativeSplash", AdType::NativeSplash}};
};

}  // namespace pellora
