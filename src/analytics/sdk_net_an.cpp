#include "analytics/sdk_net_an.h"

#include "platform/scene/engine.h"

namespace pellora {

void SdkNetAn::Activate(AnalyticsSdk& sdk) {
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init([&sdk] { sdk.ActivateApp(); });
}

void SdkNetAn::LogEvent(std::string_view logEvent, std::optional<float> valueToSum, const Json& parameters) {
  Engine::Current().Analytics().LogAppEvent(logEvent, valueToSum, parameters);
}

void SdkNetAn::OnCreated() { Activate(engine().Analytics()); }

void SdkNetAn::OnAppPause(bool paused) {
  if (!paused) Activate(engine().Analytics());
}

}  // namespace pellora
