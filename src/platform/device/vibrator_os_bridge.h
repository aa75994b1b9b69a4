#pragma once

#include <cstdint>
#include <vector>

#include "platform/device/os_bridge.h"

namespace pellora {

// The phone OS's objects as the game reaches them: an activity whose "vibrator" system service
// takes hasVibrator, cancel, vibrate(long) and vibrate(long[], int). Each host says what the
// motor does; the calls themselves are read here once.
class VibratorOsBridge : public OsBridge {
 public:
  static constexpr const char* ActivityClass = "android.app.Activity";
  static constexpr const char* VibratorClass = "android.os.Vibrator";
  static constexpr const char* VibratorService = "vibrator";

  OsObject CurrentActivity() override { return MakeObject(ActivityClass, ActivityId); }

  virtual bool HasVibrator() const = 0;

 protected:
  OsResult Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) override;

  virtual void Cancel() {}
  virtual void VibrateFor(std::int64_t /*milliseconds*/) {}
  // The OS's pattern: milliseconds off, then on, alternating, played again from `repeat`
  // (−1 plays it once).
  virtual void VibratePattern(const std::vector<std::int64_t>& /*pattern*/, std::int32_t /*repeat*/) {}

 private:
  static constexpr int ActivityId = 1;
  static constexpr int VibratorId = 2;

  OsResult ActivityCall(std::string_view method, const std::vector<OsArg>& args);
  OsResult VibratorCall(std::string_view method, const std::vector<OsArg>& args);
};

}  // namespace pellora
