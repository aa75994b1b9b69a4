#pragma once

#include <cstdint>
#include <vector>

namespace pellora {

// A thin wrapper around the phone OS's vibrator service, reached through the engine's OS
// bridge. The service is looked up once per run of the app, on first use. Calls the bridge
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
