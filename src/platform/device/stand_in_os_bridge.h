#pragma once

#include "platform/device/vibrator_os_bridge.h"

namespace pellora {

// The desktop and headless stand-in for the phone's OS: the vibrator answers hasVibrator as
// configured and otherwise only takes note of the calls.
class StandInOsBridge : public VibratorOsBridge {
 public:
  explicit StandInOsBridge(bool hasVibrator = true) : hasVibrator_(hasVibrator) {}

  bool HasVibrator() const override { return hasVibrator_; }
  void SetHasVibrator(bool hasVibrator) { hasVibrator_ = hasVibrator; }

 private:
  bool hasVibrator_ = true;
};

}  // namespace pellora
