#include "feedback/vibrate_manager.h"

#include <cstdint>

#include "feedback/easy_vibro.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {

// A new app has a service of its own, vibration on.
VibrateService& State() { return Engine::Current().FindOrInstall<VibrateService>(); }

}  // namespace

bool VibrateManager::IsVibrate() { return State().isVibrate; }

void VibrateManager::SetIsVibrate(bool isVibrate) { State().isVibrate = isVibrate; }

void VibrateManager::Vibrate(int millisecond) {
  if (!State().isVibrate) return;
  EasyVibro::Vibrate(static_cast<std::int64_t>(millisecond));
}

}  // namespace pellora
