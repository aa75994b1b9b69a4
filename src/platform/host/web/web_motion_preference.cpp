#include "platform/host/web/web_motion_preference.h"

#include <emscripten/emscripten.h>

namespace pellora {
namespace {

// The bodies of EM_JS are JavaScript, which the C++ layout would break.
// clang-format off
EM_JS(int, PelloraPrefersReducedMotion, (), {
  var query = typeof window.matchMedia === 'function' ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  return query && query.matches ? 1 : 0;
});
// clang-format on

}  // namespace

bool WebPrefersReducedMotion() { return PelloraPrefersReducedMotion() != 0; }

}  // namespace pellora
