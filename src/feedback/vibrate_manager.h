#pragma once

#include "platform/scene/engine_service.h"

namespace pellora {

// The player's vibration switch for one run of the app: on at every start.
class VibrateService : public EngineService {
 public:
  void Update() override {}

  bool isVibrate = true;
};

// The game's vibration strengths, behind the player's vibration switch, on the current engine's
// VibrateService (one is installed on first use where the app installed none).
class VibrateManager {
 public:
  static constexpr int MediumMilliseconds = 30;
  static constexpr int HardMilliseconds = 50;
  // A refused swipe: felt, but well below a strike.
  static constexpr int LightMilliseconds = 12;

  VibrateManager() = delete;

  static bool IsVibrate();
  static void SetIsVibrate(bool isVibrate);

  // With the switch off nothing reaches the OS, not even the question whether it can vibrate.
  static void Vibrate(int millisecond);
  static void VibrateMedium() { Vibrate(MediumMilliseconds); }
  static void VibrateHard() { Vibrate(HardMilliseconds); }
  static void VibrateLight() { Vibrate(LightMilliseconds); }
};

}  // namespace pellora
