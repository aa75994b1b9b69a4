#pragma once

#include <array>
#include <cstdint>

#include "platform/core/enum_names.h"

namespace pellora {

// The kind of an ad placement. The ad network serves banners, interstitials and rewarded
// videos; the game also names a native splash, and None for a name it does not know.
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
