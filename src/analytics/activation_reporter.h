#pragma once

#include "platform/scene/component.h"

namespace pellora {

// Reports the app's activation to the analytics service as the analytics component does, when
// created and at every resume, for a scene that wants it without the ad and analytics services.
class EventLogTest : public Component {
 public:
  void OnCreated() override;
  void OnAppPause(bool paused) override;
};

}  // namespace pellora
