#pragma once

#include <array>
#include <string>

#include "platform/core/enum_names.h"
#include "platform/sdk/ad_policy.h"
#include "platform/sdk/ad_type.h"

namespace pellora {

// When the network tells the game that a rewarded video was watched: as soon as the watch
// time is over, or only once the player has closed the ad. Real networks do either.
enum class RewardOrder { BeforeClose, AfterClose };

// The network's answer to the privacy-information query.
enum class PrivacyInfoStatus { Undetermined = 0, Accepted = 1, Defined = 2, Failed = 3 };

template <>
struct EnumTraits<PrivacyInfoStatus> {
  static constexpr std::array values{
      EnumName{"Undetermined", PrivacyInfoStatus::Undetermined}, EnumName{"Accepted", PrivacyInfoStatus::Accepted},
      EnumName{"Defined", PrivacyInfoStatus::Defined}, EnumName{"Failed", PrivacyInfoStatus::Failed}};
};

// A slot the app has set up with the network: its name and the kind of ad it serves (a banner,
// an interstitial or a rewarded video).
struct AdPlacement {
  std::string name;
  AdType kind = AdType::Interstitial;
};

// How the stand-in network behaves. The defaults, from the ad policy, suit a player. Times are
// game seconds.
struct AdNetworkSettings {
  double initDelay = AdPolicy::StandInInitDelay;
  // A failed start is still reported as finished, but no placement ever fills.
  bool initFails = false;
  // Each fill attempt takes a delay drawn uniformly from [fillDelayMin, fillDelayMax].
  double fillDelayMin = AdPolicy::StandInFillDelayMin;
  double fillDelayMax = AdPolicy::StandInFillDelayMax;
  // The chance that an attempt fills; an empty attempt is tried again after another delay.
  float fillRate = AdPolicy::StandInFillRate;
  double adSeconds = AdPolicy::StandInAdSeconds;
  RewardOrder rewardOrder = RewardOrder::BeforeClose;
  bool europeanUser = false;
  PrivacyInfoStatus privacyStatus = PrivacyInfoStatus::Accepted;
};

}  // namespace pellora
