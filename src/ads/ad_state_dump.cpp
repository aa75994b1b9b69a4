/*
 * Writes the ad state into a state object that the caller has already opened. Each helper writes
 * its own key and value, and still writes one when the service, network or analytics SDK is
 * absent, so the dump keeps the same top-level fields.
 */
#include "ads/ad_state_dump.h"

#include "ads/sdk_net_ad.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics_sdk.h"

namespace pellora {
namespace {

void WriteElements(JsonWriter& out, const SdkNetAd* service) {
  out.Key("elements");
  out.BeginArray();
  if (service != nullptr) {
    for (const auto& [name, ad] : service->Elements()) {
      out.BeginObject();
      // The stored state can lag behind the SDK: an ad may read as Loading here although Show
      // would accept it.
      out.Field("id", name).Field("type", NameOf(ad->AdType())).Field("state", NameOf(ad->StoredAdState()));
      out.EndObject();
    }
  }
  out.EndArray();
}

void WriteSampleAd(JsonWriter& out, const AdNetwork* network) {
  out.Key("sampleAd");
  const auto ad = network != nullptr ? network->CurrentAd() : std::nullopt;
  // The key is already out and needs a value, so no network and no current ad both give null.
  if (!ad) return out.Null();
  out.BeginObject();
  out.Field("kind", NameOf(ad->kind))
      .Field("placement", ad->placement)
      .Field("onScreen", network->AdOnScreen())
      .Field("secondsLeft", ad->secondsLeft)
      .Field("rewardEarned", ad->rewardEarned);
  out.EndObject();
}

void WriteNetwork(JsonWriter& out, const AdNetwork* network) {
  out.Key("network");
  if (network == nullptr) return out.Null();
  out.BeginObject();
  out.Field("initialized", network->Initialized()).Field("initFailed", network->InitFailed());
  out.Key("ready");
  out.BeginObject();
  // One boolean per placement, keyed by its name.
  for (const std::string& name : network->PlacementNames()) out.Field(name, network->PlacementReady(name));
  out.EndObject();
  out.Field("rewardsReported", network->RewardsReported());
  out.EndObject();
}

void WriteAnalytics(JsonWriter& out, Engine& engine) {
  std::size_t dropped = 0;
  out.Key("analytics");
  out.BeginArray();
  if (AnalyticsSdk* sdk = engine.FindService<AnalyticsSdk>()) {
    // Taking the lines uses them up, so a second dump straight after this one lists only what was
    // recorded in between.
    const auto lines = sdk->TakeNewLines();
    // Each line is JSON text itself; parsing it nests it as a value instead of a quoted string.
    for (const std::string& line : lines.items) out.Tree(Json::parse(line));
    dropped = lines.dropped;
  }
  out.EndArray();
  // Written after the array closes, as a field beside it; 0 when there is no analytics SDK.
  out.Field("analyticsDropped", dropped);
}

}  // namespace

void WriteAdState(Engine& engine, JsonWriter& state) {
  const SdkNetAd* service = SdkNetAd::ins.Get();
  const GameObject* breakView = service != nullptr ? service->breakView.Get() : nullptr;
  const AdNetwork* network = engine.FindService<AdNetwork>();
  state.Field("appPaused", engine.AppPaused());
  state.Key("ads");
  state.BeginObject();
  WriteElements(state, service);
  state.Field("breakViewShown", breakView != nullptr && breakView->ActiveInHierarchy())
      .Field("openSplashClosed", service != nullptr && service->openSplashClosed)
      .Field("bannerShown", BannerShown(engine));
  WriteSampleAd(state, network);
  WriteNetwork(state, network);
  state.EndObject();
  // Follows EndObject, so the analytics fields sit beside "ads", not inside it.
  WriteAnalytics(state, engine);
}

}  // namespace pellora
