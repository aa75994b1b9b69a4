#pragma once

#include <string>
#include <vector>

namespace pellora {

enum class AdKind { Banner, Interstitial, Rewarded };

// When the network tells the game that a rewarded video was watched: as soon as the watch
// time is over, or only once the player has closed the ad. Real networks do either.
enum class RewardOrder { BeforeClose, AfterClose };

// The network's answer to the privacy-information query.
enum class PrivacyInfoStatus { Undetermined = 0, Accepted = 1, Defined = 2, Failed = 3 };

struct AdPlacement {
  std::string name;
  AdKind kind = AdKind::Interstitial;
};

// How the stand-in network behaves. The defaults suit a player: every request fills within
// two seconds and a sample ad runs five seconds. Times are game seconds.
struct AdNetworkSettings {
  double initDelay = 0.5;
  // A failed start is still reported as finished, but no placement ever fills.
  bool initFails = false;
  // Each fill attempt takes a delay drawn uniformly from [fillDelayMin, fillDelayMax].
  double fillDelayMin = 0.5;
  double fillDelayMax = 2.0;
  // The chance that an attempt fills; an empty attempt is tried again after another delay.
  float fillRate = 1.0f;
  double adSeconds = 5.0;
  RewardOrder rewardOrder = RewardOrder::BeforeClose;
  bool europeanUser = false;
  PrivacyInfoStatus privacyStatus = PrivacyInfoStatus::Accepted;
  std::vector<AdPlacement> placements{{"Banner", AdKind::Banner},
                                      {"Interstitial_end", AdKind::Interstitial},
                                      {"Interstitial_splash", AdKind::Interstitial},
                                      {"Rewarded", AdKind::Rewarded},
                                      {"interstitial_click", AdKind::Interstitial},
                                      {"reward_tip", AdKind::Interstitial}};
};

const char* AdKindName(AdKind kind);
const char* PrivacyInfoStatusName(PrivacyInfoStatus status);

}  // namespace pellora
