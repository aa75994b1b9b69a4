#include "platform/host/web/web_os_bridge.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

namespace pellora {
namespace {

template <typename... T>
bool Takes(const std::vector<OsArg>& args) {
  if (args.size() != sizeof...(T)) return false;
  std::size_t i = 0;
  return (std::holds_alternative<T>(args[i++]) && ...);
}

EM_JS(int, PelloraCanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });

// `times` alternate on and off, on first, in milliseconds; an empty list stops the motor.
// Browsers ignore the call until the player has touched the page, and some have no motor.
EM_JS(void, PelloraVibrate, (const double* times, std::size_t count), {
  if (typeof navigator.vibrate !== 'function') return;
  var pattern = [];
  for (var i = 0; i < count; ++i) pattern.push(HEAPF64[(times >> 3) + i]);
  navigator.vibrate(pattern);
});

void Vibrate(const std::vector<double>& times) { PelloraVibrate(times.data(), times.size()); }

}  // namespace

OsResult WebOsBridge::Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) {
  if (target.ClassName() == ActivityClass && target.Id() == ActivityId) return ActivityCall(method, args);
  if (target.ClassName() == VibratorClass && target.Id() == VibratorId) return VibratorCall(method, args);
  throw OsCallError(target.ClassName() + " #" + std::to_string(target.Id()) + ": no such object");
}

OsResult WebOsBridge::ActivityCall(std::string_view method, const std::vector<OsArg>& args) {
  if (method == "getSystemService" && Takes<std::string>(args)) {
    if (std::get<std::string>(args[0]) == VibratorService) return MakeObject(VibratorClass, VibratorId);
    return {};
  }
  throw OsCallError(std::string(ActivityClass) + " has no method " + Signature(method, args));
}

OsResult WebOsBridge::VibratorCall(std::string_view method, const std::vector<OsArg>& args) {
  if (method == "hasVibrator" && Takes<>(args)) return PelloraCanVibrate() != 0;
  if (method == "cancel" && Takes<>(args)) {
    Vibrate({});
    return {};
  }
  if (method == "vibrate" && Takes<std::int64_t>(args)) {
    Vibrate({static_cast<double>(std::get<std::int64_t>(args[0]))});
    return {};
  }
  if (method == "vibrate" && Takes<std::vector<std::int64_t>, std::int32_t>(args)) {
    // The OS's pattern starts with a pause, the browser's with a buzz: a buzz of 0 ms leads.
    // The browser cannot repeat a pattern, so it plays once whatever the repeat index.
    std::vector<double> times{0.0};
    for (const std::int64_t time : std::get<std::vector<std::int64_t>>(args[0])) times.push_back(static_cast<double>(time));
    Vibrate(times);
    return {};
  }
  throw OsCallError(std::string(VibratorClass) + " has no method " + Signature(method, args));
}

}  // namespace pellora
