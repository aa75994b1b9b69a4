/*
 * Answers calls on two fixed objects, an activity and its vibrator, without driving any motor.
 * Invoke picks the object, then ActivityCall or VibratorCall matches the method name and exact
 * argument types. Whatever matches nothing ends in OsCallError.
 */
#include "platform/device/stand_in_os_bridge.h"

namespace pellora {
namespace {

template <typename... T>
bool Takes(const std::vector<OsArg>& args) {
  // The size test must come first, as the fold indexes args once per type. With no types the fold
  // is true, so Takes<>() accepts just an empty list.
  if (args.size() != sizeof...(T)) return false;
  std::size_t i = 0;
  return (std::holds_alternative<T>(args[i++]) && ...);
}

}  // namespace

OsResult StandInOsBridge::Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) {
  if (target.ClassName() == ActivityClass && target.Id() == ActivityId) return ActivityCall(method, args);
  if (target.ClassName() == VibratorClass && target.Id() == VibratorId) return VibratorCall(method, args);
  throw OsCallError(target.ClassName() + " #" + std::to_string(target.Id()) + ": no such object");
}

OsResult StandInOsBridge::ActivityCall(std::string_view method, const std::vector<OsArg>& args) {
  if (method == "getSystemService" && Takes<std::string>(args)) {
    // Services other than the vibrator are not stood in for: the OS answers null.
    if (std::get<std::string>(args[0]) == VibratorService) return MakeObject(VibratorClass, VibratorId);
    return {};
  }
  throw OsCallError(std::string(ActivityClass) + " has no method " + Signature(method, args));
}

OsResult StandInOsBridge::VibratorCall(std::string_view method, const std::vector<OsArg>& args) const {
  if (method == "hasVibrator" && Takes<>(args)) return hasVibrator_;
  if (method == "cancel" && Takes<>(args)) return {};
  // A lone std::int32_t is refused: alternatives are matched without conversion.
  if (method == "vibrate" && (Takes<std::int64_t>(args) || Takes<std::vector<std::int64_t>, std::int32_t>(args))) {
    return {};
  }
  throw OsCallError(std::string(VibratorClass) + " has no method " + Signature(method, args));
}

}  // namespace pellora
