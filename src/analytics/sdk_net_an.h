#pragma once

#include <optional>
#include <string_view>

#include "platform/core/json.h"
#include "platform/scene/component.h"

namespace pellora {

class AnalyticsSdk;

// Reports app activations to the analytics service: when created and at every resume.
class SdkNetAn : public Component {
 public:
  // Activates the app, first initialising the SDK when it is not yet.
  static void Activate(AnalyticsSdk& sdk);
  // `parameters`: a JSON object, or null for none.
  static void LogEvent(std::string_view logEvent, std::optional<float> valueToSum = std::nullopt,
                       const Json& parameters = nullptr);

  void OnCreated() override;
  void OnAppPause(bool paused) override;
};

}  // namespace pellora
