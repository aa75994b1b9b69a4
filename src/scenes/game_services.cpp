#include "scenes/game_services.h"

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/sdk_net_const.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics_sdk.h"
#include "scenes/mediation_sdk_screen.h"

namespace pellora {
namespace {

void Add(std::vector<AdPlacement>& placements, std::span<const std::string_view> names, AdType kind) {
  for (std::string_view name : names) placements.push_back({std::string(name), kind});
}

// The network fills its placements in this order, drawing on the engine's random numbers, so
// the order is part of what makes a seeded run repeat.
std::vector<AdPlacement> GamePlacements() {
  std::vector<AdPlacement> placements;
  Add(placements, SdkNetConst::BannerAdUnits, AdType::Banner);
  Add(placements, SdkNetConst::InterstitialAdUnits, AdType::Interstitial);
  // The network has no native format: it serves the splash's placement as an interstitial.
  Add(placements, SdkNetConst::NativeSplashAdUnits, AdType::Interstitial);
  Add(placements, SdkNetConst::RewardedVideoAdUnits, AdType::Rewarded);
  Add(placements, MediationTest::Placements, AdType::Interstitial);
  return placements;
}

}  // namespace

void InstallGameServices(Engine& engine, GameServiceSettings settings) {
  engine.Install(std::make_unique<AdNetwork>(engine, GamePlacements(), std::move(settings.adNetwork)));
  engine.Install(std::make_unique<AnalyticsSdk>(engine, std::move(settings.analyticsAppId)));
}

}  // namespace pellora
