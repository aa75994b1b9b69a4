/*
 * Turns loosely typed OS calls into typed virtual calls that a host overrides. Invoke finds the
 * target object, and ActivityCall hands out the vibrator handle on which VibratorCall then works.
 * Unknown objects, methods or argument lists throw OsCallError.
 */
#include "platform/device/vibrator_os_bridge.h"

#include <string>

namespace pellora {
namespace {

template <typename... T>
bool Takes(const std::vector<OsArg>& args) {
  if (args.size() != sizeof...(T)) return false;
  std::size_t i = 0;
  // The fold runs left to right, so i++ keeps each argument paired with its type.
  return (std::holds_alternative<T>(args[i++]) && ...);
}

}  // namespace

OsResult VibratorOsBridge::Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) {
  // Class and id must both match: a vibrator object with id 1 is refused.
  if (target.ClassName() == ActivityClass && target.Id() == ActivityId) return ActivityCall(method, args);
  if (target.ClassName() == VibratorClass && target.Id() == VibratorId) return VibratorCall(method, args);
  throw OsCallError(target.ClassName() + " #" + std::to_string(target.Id()) + ": no such object");
}

OsResult VibratorOsBridge::ActivityCall(std::string_view method, const std::vector<OsArg>& args) {
  // The handle is given even when HasVibrator() is false; callers learn that from hasVibrator.
  if (method == "getSystemService" && Takes<std::string>(args)) {
    // Services other than the vibrator are not offered: the OS answers null.
    if (std::get<std::string>(args[0]) == VibratorService) return MakeObject(VibratorClass, VibratorId);
    return {};
  }
  throw OsCallError(std::string(ActivityClass) + " has no method " + Signature(method, args));
}

OsResult VibratorOsBridge::VibratorCall(std::string_view method, const std::vector<OsArg>& args) {
  if (method == "hasVibrator" && Takes<>(args)) return HasVibrator();
  if (method == "cancel" && Takes<>(args)) {
    Cancel();
    return {};
  }
  if (method == "vibrate" && Takes<std::int64_t>(args)) {
    VibrateFor(std::get<std::int64_t>(args[0]));
    return {};
  }
  // The argument types choose between the two vibrate forms.
  if (method == "vibrate" && Takes<std::vector<std::int64_t>, std::int32_t>(args)) {
    VibratePattern(std::get<std::vector<std::int64_t>>(args[0]), std::get<std::int32_t>(args[1]));
    return {};
  }
  throw OsCallError(std::string(VibratorClass) + " has no method " + Signature(method, args));
}

}  // namespace pellora
