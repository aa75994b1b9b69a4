#include "platform/host/web/web_os_bridge.h"

#include <emscripten/emscripten.h>

namespace pellora {
namespace {

// The bodies of EM_JS are JavaScript, which the C++ layout would break.
// clang-format off
EM_JS(int, PelloraCanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });
// clang-format on

// `times` alternate on and off, on first, in milliseconds; an empty list stops the motor.
// Browsers ignore the call until the player has touched the page, and some have no motor.
// clang-format off
EM_JS(void, PelloraVibrate, (const double* times, std::size_t count), {
  if (typeof navigator.vibrate !== 'function') return;
  var pattern = [];
  for (var i = 0; i < count; ++i) pattern.push(HEAPF64[(times >> 3) + i]);
  navigator.vibrate(pattern);
});
// clang-format on

void Vibrate(const std::vector<double>& times) { PelloraVibrate(times.data(), times.size()); }

}  // namespace

bool WebOsBridge::HasVibrator() const { return PelloraCanVibrate() != 0; }

void WebOsBridge::Cancel() { Vibrate({}); }

void WebOsBridge::VibrateFor(std::int64_t milliseconds) { Vibrate({static_cast<double>(milliseconds)}); }

void WebOsBridge::VibratePattern(const std::vector<std::int64_t>& pattern, std::int32_t /*repeat*/) {
  // The OS's pattern starts with a pause, the browser's with a buzz: a buzz of 0 ms leads.
  // The browser cannot repeat a pattern, so it plays once whatever the repeat index.
  std::vector<double> times{0.0};
  for (const std::int64_t time : pattern) times.push_back(static_cast<double>(time));
  Vibrate(times);
}

}  // namespace pellora
