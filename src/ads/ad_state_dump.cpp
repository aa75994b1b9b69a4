/*
 * Collects the ad service, the ad network and the analytics log into one JSON state. A missing
 * service yields an empty array, false or null, so the keys stay the same in every dump. Reading
 * the elements leaves them unchanged, but the analytics lines are taken out of their log, so two
 * dumps in a row do not repeat them.
 */
#include "ads/ad_state_dump.h"

#include "ads/sdk_net_ad.h"
#include "platform/core/json.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics_sdk.h"

namespace pellora {
namespace {

Json Elements() {
  Json elements = Json::array();
  const SdkNetAd* service = SdkNetAd::ins.Get();
  if (service == nullptr) return elements;
  for (const auto& [name, ad] : service->Elements()) {
    // The stored state is used because AdState() could turn Loading into Loaded, and the dump
    // would then alter what it reports.
    elements.push_back({{"id", name}, {"type", NameOf(ad->AdType())}, {"state", NameOf(ad->StoredAdState())}});
  }
  return elements;
}

Json Network(const AdNetwork& network) {
  // Starting as an object makes a network without placements appear as {} and not as null.
  Json ready = Json::object();
  for (const std::string& name : network.PlacementNames()) ready[name] = network.PlacementReady(name);
  return {{"initialized", network.Initialized()},
          {"initFailed", network.InitFailed()},
          {"ready", ready},
          {"rewardsReported", network.RewardsReported()}};
}

Json SampleAd(const AdNetwork& network) {
  const auto ad = network.CurrentAd();
  if (!ad) return nullptr;
  return {{"kind", NameOf(ad->kind)},
          {"placement", ad->placement},
          {"onScreen", network.AdOnScreen()},
          {"secondsLeft", ad->secondsLeft},
          {"rewardEarned", ad->rewardEarned}};
}

}  // namespace

void WriteAdState(Engine& engine, Json& state) {
  const SdkNetAd* service = SdkNetAd::ins.Get();
  // Without a service or a break view this is null, and breakViewShown below becomes false.
  const GameObject* breakView = service != nullptr ? service->breakView.Get() : nullptr;
  const AdNetwork* network = engine.FindService<AdNetwork>();
  Json ads;
  ads["elements"] = Elements();
  ads["breakViewShown"] = breakView != nullptr && breakView->ActiveInHierarchy();
  ads["openSplashClosed"] = service != nullptr && service->openSplashClosed;
  ads["bannerShown"] = BannerShown(engine);
  ads["sampleAd"] = network != nullptr ? SampleAd(*network) : Json(nullptr);
  ads["network"] = network != nullptr ? Network(*network) : Json(nullptr);
  state["appPaused"] = engine.AppPaused();
  state["ads"] = std::move(ads);
  // Starting as an array gives [] when there is no analytics service or nothing new.
  Json analytics = Json::array();
  std::size_t analyticsDropped = 0;
  if (AnalyticsSdk* sdk = engine.FindService<AnalyticsSdk>()) {
    const auto lines = sdk->TakeNewLines();
    // Each line must be a complete JSON text; it is nested as a value, not as a quoted string.
    for (const std::string& line : lines.items) analytics.push_back(Json::parse(line));
    analyticsDropped = lines.dropped;
  }
  state["analytics"] = std::move(analytics);
  state["analyticsDropped"] = analyticsDropped;
}

}  // namespace pellora
