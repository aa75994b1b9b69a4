#pragma once

#include "platform/scene/component.h"

namespace pellora {

// A test component: activates the app as the analytics component does, when created and at
// every resume.
class EventLogTest : public Component {
 public:
  void OnCreated() override;
  void OnAppPause(bool paused) override;
};

}  // namespace pellora
