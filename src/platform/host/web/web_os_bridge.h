#pragma once

#include "platform/device/vibrator_os_bridge.h"

namespace pellora {

// The phone OS's objects as a browser offers them: the vibrator drives navigator.vibrate, and
// there is one wherever the browser has that call.
class WebOsBridge : public VibratorOsBridge {
 public:
  bool HasVibrator() const override;

 protected:
  void Cancel() override;
  void VibrateFor(std::int64_t milliseconds) override;
  void VibratePattern(const std::vector<std::int64_t>& pattern, std::int32_t repeat) override;
};

}  // namespace pellora
