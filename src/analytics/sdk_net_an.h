#pragma once

#include <optional>
#include <string_view>

#include "platform/core/json_fwd.h"
#include "platform/scene/component.h"

namespace pellora {

class Engine;

// Reports app activations to the analytics service: when created and at every resume. Where
// the app installed no analytics SDK, nothing is reported.
class SdkNetAn : public Component {
 public:
  // Activates the app, first initialising the SDK when it is not yet.
  static void Activate(Engine& engine);
  static void LogEvent(std::string_view logEvent, std::optional<float> valueToSum = std::nullopt);
  // `parameters`: a JSON object, or null for none.
  static void LogEvent(std::string_view logEvent, std::optional<float> valueToSum, const Json& parameters);

  void OnCreated() override;
  void OnAppPause(bool paused) override;
};

}  // namespace pellora
