/*
 * Maps ad kinds and privacy answers to fixed string literals through plain switches; a value
 * outside the listed cases, such as one cast from an integer, falls past the switch and yields
 * "Unknown".
 */
#include "platform/sdk/ad_network_settings.h"

namespace pellora {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "Banner";
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::Rewarded:
      return "Rewarded";
  }
  return "Unknown";
}

const char* PrivacyInfoStatusName(PrivacyInfoStatus status) {
  switch (status) {
    case PrivacyInfoStatus::Undetermined:
      return "Undetermined";
    case PrivacyInfoStatus::Accepted:
      return "Accepted";
    case PrivacyInfoStatus::Defined:
      return "Defined";
    case PrivacyInfoStatus::Failed:
      return "Failed";
  }
  return "Unknown";
}

}  // namespace pellora
