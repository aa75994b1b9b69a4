#pragma once

#include "platform/device/os_bridge.h"

namespace pellora {

// The phone OS's objects as a browser offers them: the activity's "vibrator" system service
// drives navigator.vibrate, and has a vibrator wherever the browser has that call.
class WebOsBridge : public OsBridge {
 public:
  static constexpr const char* ActivityClass = "android.app.Activity";
  static constexpr const char* VibratorClass = "android.os.Vibrator";
  static constexpr const char* VibratorService = "vibrator";

  OsObject CurrentActivity() override { return MakeObject(ActivityClass, ActivityId); }

 protected:
  OsResult Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) override;

 private:
  static constexpr int ActivityId = 1;
  static constexpr int VibratorId = 2;

  OsResult ActivityCall(std::string_view method, const std::vector<OsArg>& args);
  static OsResult VibratorCall(std::string_view method, const std::vector<OsArg>& args);
};

}  // namespace pellora
