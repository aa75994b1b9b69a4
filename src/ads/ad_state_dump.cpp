#include "ads/ad_state_dump.h"

#include "ads/sdk_net_ad.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

Json Elements() {
  Json elements = Json::array();
  const SdkNetAd* service = SdkNetAd::ins.Get();
  if (service == nullptr) return elements;
  for (const auto& [name, ad] : service->Elements()) {
    elements.push_back({{"id", name}, {"type", AdTypeName(ad->AdType())}, {"state", AdStateName(ad->StoredAdState())}});
  }
  return elements;
}

Json Network(const AdNetwork& network) {
  Json ready = Json::object();
  for (const AdPlacement& placement : network.Settings().placements) {
    ready[placement.name] = network.PlacementReady(placement.name);
  }
  return {{"initialized", network.Initialized()},
          {"initFailed", network.InitFailed()},
          {"ready", ready},
          {"rewardsReported", network.RewardsReported()}};
}

Json SampleAd(const AdNetwork& network) {
  const auto ad = network.CurrentAd();
  if (!ad) return nullptr;
  return {{"kind", AdKindName(ad->kind)},
          {"placement", ad->placement},
          {"onScreen", network.AdOnScreen()},
          {"secondsLeft", ad->secondsLeft},
          {"rewardEarned", ad->rewardEarned}};
}

}  // namespace

void WriteAdState(Engine& engine, Json& state) {
  const SdkNetAd* service = SdkNetAd::ins.Get();
  const GameObject* breakView = service != nullptr ? service->breakView.Get() : nullptr;
  AdNetwork& network = engine.Ads();
  Json ads;
  ads["elements"] = Elements();
  ads["breakViewShown"] = breakView != nullptr && breakView->ActiveInHierarchy();
  ads["openSplashClosed"] = service != nullptr && service->openSplashClosed;
  ads["bannerShown"] = network.BannerShown();
  ads["sampleAd"] = SampleAd(network);
  ads["network"] = Network(network);
  state["appPaused"] = engine.AppPaused();
  state["ads"] = std::move(ads);
  Json analytics = Json::array();
  for (const std::string& line : engine.Analytics().TakeNewLines()) analytics.push_back(Json::parse(line));
  state["analytics"] = std::move(analytics);
}

}  // namespace pellora
