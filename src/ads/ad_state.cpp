/*
 * Turns ad states and ad types into the spelling of their enumerators. The switches have no
 * default, so a compiler that warns about unhandled enumerators can point out a missing case.
 */
#include "ads/ad_state.h"

namespace pellora {

const char* AdStateName(AdState state) {
  switch (state) {
    case AdState::None:
      return "None";
    case AdState::Create:
      return "Create";
    case AdState::Loading:
      return "Loading";
    case AdState::Loaded:
      return "Loaded";
    case AdState::LoadFail:
      return "LoadFail";
    case AdState::Show:
      return "Show";
    case AdState::Hide:
      return "Hide";
    case AdState::Destory:
      return "Destory";
  }
  // Reached by a value outside the enumerators, such as 8 cast to AdState.
  return "Unknown";
}

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::None:
      return "None";
    case AdType::Banner:
      return "Banner";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Rewarded:
      return "Rewarded";
    case AdType::NativeSplash:
      return "NativeSplash";
  }
  return "Unknown";
}

}  // namespace pellora
