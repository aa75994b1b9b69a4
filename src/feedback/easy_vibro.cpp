/*
 * Passes vibration requests to the phone's vibrator through the OS bridge. Each public call gets
 * the engine's service from State(), which looks the vibrator up the first time, and the requests
 * to vibrate or cancel go ahead only if HasVibrator() says yes.
 */
#include "feedback/easy_vibro.h"

#include <string>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/os_object.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {

constexpr const char* VibratorService = "vibrator";

// Runs a bridge call; a refused one goes to the log instead of up through the game.
template <typename Call>
auto Guarded(Call&& call) -> decltype(call()) {
  try {
    return call();
  } catch (const OsCallError& error) {
    Engine::Current().GetLog().Write(std::string("EasyVibro: ") + error.what());
    // An empty result stands in for the refused call, so callers test what they got instead of
    // catching.
    return {};
  }
}

// First use in this run of the app: ask the current activity for the vibrator service.
EasyVibroService& State() {
  Engine& engine = Engine::Current();
  EasyVibroService& state = engine.FindOrInstall<EasyVibroService>();
  if (!state.lookedUp) {
    // Set before the lookup, so a refused one is not tried again on every later call.
    state.lookedUp = true;
    const OsObject activity = engine.GetDevice().Bridge().CurrentActivity();
    const OsResult service = Guarded([&] { return activity.Call("getSystemService", std::string(VibratorService)); });
    if (const auto* vibrator = std::get_if<OsObject>(&service)) state.vibrator = *vibrator;
  }
  return state;
}

}  // namespace

bool EasyVibro::HasVibrate() { return State().hasVibrate; }

void EasyVibro::SetHasVibrate(bool hasVibrate) { State().hasVibrate = hasVibrate; }

bool EasyVibro::HasVibrator() {
  const OsResult answer = Guarded([] { return State().vibrator.Call("hasVibrator"); });
  // Any answer that is not a bool, such as the empty result of a refused call, counts as no
  // vibrator.
  const auto* has = std::get_if<bool>(&answer);
  return has != nullptr && *has;
}

void EasyVibro::Cancel() {
  // The hasVibrate switch is not consulted, so a vibration already running can still be stopped
  // after switching off.
  if (!HasVibrator()) return;
  Guarded([] { return State().vibrator.Call("cancel"); });
}

void EasyVibro::Vibrate(std::int64_t time) {
  if (!HasVibrator()) return;
  if (!State().hasVibrate) return;
  Guarded([time] { return State().vibrator.Call("vibrate", time); });
}

void EasyVibro::Vibrate(const std::vector<std::int64_t>& pattern, int repeate) {
  if (!HasVibrator()) return;
  Guarded([&] { return State().vibrator.Call("vibrate", pattern, std::int32_t{repeate}); });
}

}  // namespace pellora
