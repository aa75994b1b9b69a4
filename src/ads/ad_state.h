#pragma once

#include <cstdint>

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

enum class AdType : std::int32_t {
  None = 0,
  Banner = 1,
  Interstitial = 2,
  Rewarded = 3,
  NativeSplash = 4,
};

const char* AdStateName(AdState state);
const char* AdTypeName(AdType type);

}  // namespace pellora
