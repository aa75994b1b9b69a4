/*
 * Looks up the analytics SDK on each call and passes activations and events to it, doing nothing
 * when there is none.
 */
#include "analytics/sdk_net_an.h"

#include "platform/core/json.h"
#include "platform/scene/engine.h"
#include "platform/sdk/analytics_sdk.h"

namespace pellora {

void SdkNetAn::Activate(Engine& engine) {
  AnalyticsSdk* sdk = engine.FindService<AnalyticsSdk>();
  if (sdk == nullptr) return;
  if (sdk->IsInitialized()) {
    sdk->ActivateApp();
    return;
  }
  // Activation waits for the init callback. The raw pointer is captured, so the service must
  // outlive its own start-up.
  sdk->Init([sdk] { sdk->ActivateApp(); });
}

void SdkNetAn::LogEvent(std::string_view logEvent, std::optional<float> valueToSum) {
  LogEvent(logEvent, valueToSum, nullptr);
}

void SdkNetAn::LogEvent(std::string_view logEvent, std::optional<float> valueToSum, const Json& parameters) {
  AnalyticsSdk* sdk = Engine::Current().FindService<AnalyticsSdk>();
  if (sdk != nullptr) sdk->LogAppEvent(logEvent, valueToSum, parameters);
}

void SdkNetAn::OnCreated() { Activate(engine()); }

void SdkNetAn::OnAppPause(bool paused) {
  if (!paused) Activate(engine());
}

}  // namespace pellora
