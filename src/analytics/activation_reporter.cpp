/*
 * Passes creation and each resume, but no pause, on to the analytics component's static
 * activation.
 */
#include "analytics/activation_reporter.h"

#include "analytics/sdk_net_an.h"
#include "platform/scene/engine.h"

namespace pellora {

void EventLogTest::OnCreated() { SdkNetAn::Activate(engine()); }

void EventLogTest::OnAppPause(bool paused) {
  if (!paused) SdkNetAn::Activate(engine());
}

}  // namespace pellora
