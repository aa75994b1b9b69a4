#pragma once

#include <cstdint>
#include <vector>

#include "platform/device/os_object.h"
#include "platform/scene/engine_service.h"

namespace pellora {

// What the wrapper keeps for one run of the app. The vibrator is asked for on first use, not
// when the service is installed.
class EasyVibroService : public EngineService {
 public:
  void Update() override {}

  bool hasVibrate = true;
  bool lookedUp = false;
  OsObject vibrator;
};

// A thin wrapper around the phone OS's vibrator service, reached through the engine's OS
// bridge, on the current engine's EasyVibroService (one is installed on first use where the app
// installed none). The OS service is looked up once per run of the app, on first use. Calls the bridge
// refuses are logged, never thrown: no caller uses a vibration's result.
class EasyVibro {
 public:
  EasyVibro() = delete;

  // A second switch, for single-duration vibrations only; on at every start.
  static bool HasVibrate();
  static void SetHasVibrate(bool hasVibrate);

  // The service's answer; false when there is no service.
  static bool HasVibrator();
  static void Cancel();
  // Once, for `time` milliseconds.
  static void Vibrate(std::int64_t time);
  // On/off timings in milliseconds; `repeate` is the index to repeat from, -1 for none.
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeate);
};

}  // namespace pellora
