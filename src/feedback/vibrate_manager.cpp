/*
 * Holds the vibration switch in memory for the current engine and passes requests on to EasyVibro
 * only while it is on.
 */
#include "feedback/vibrate_manager.h"

#include <cstdint>

#include "feedback/easy_vibro.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {

struct VibrateState {
  Ref<Engine> owner;
  bool isVibrate = true;
};

// A new app starts with vibration on again.
VibrateState& State() {
  static VibrateState state;
  Engine& engine = Engine::Current();
  // The static outlives an engine, so a switch turned off under one would otherwise stay off under
  // the next.
  if (state.owner != &engine) {
    state = VibrateState();
    state.owner = &engine;
  }
  return state;
}

}  // namespace

bool VibrateManager::IsVibrate() { return State().isVibrate; }

void VibrateManager::SetIsVibrate(bool isVibrate) { State().isVibrate = isVibrate; }

void VibrateManager::Vibrate(int millisecond) {
  if (!State().isVibrate) return;
  EasyVibro::Vibrate(static_cast<std::int64_t>(millisecond));
}

}  // namespace pellora
