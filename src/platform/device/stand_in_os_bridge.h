#pragma once

#include "platform/device/os_bridge.h"

namespace pellora {

// The desktop and headless stand-in for the phone's OS: an activity whose "vibrator" system
// service answers hasVibrator as configured and otherwise only takes note of the calls.
class StandInOsBridge : public OsBridge {
 public:
  static constexpr const char* ActivityClass = "android.app.Activity";
  static constexpr const char* VibratorClass = "android.os.Vibrator";
  static constexpr const char* VibratorService = "vibrator";

  explicit StandInOsBridge(bool hasVibrator = true) : hasVibrator_(hasVibrator) {}

  bool HasVibrator() const { return hasVibrator_; }
  void SetHasVibrator(bool hasVibrator) { hasVibrator_ = hasVibrator; }

  OsObject CurrentActivity() override { return MakeObject(ActivityClass, ActivityId); }

 protected:
  OsResult Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) override;

 private:
  static constexpr int ActivityId = 1;
  static constexpr int VibratorId = 2;

  OsResult ActivityCall(std::string_view method, const std::vector<OsArg>& args);
  OsResult VibratorCall(std::string_view method, const std::vector<OsArg>& args) const;

  bool hasVibrator_ = true;
};

}  // namespace pellora
