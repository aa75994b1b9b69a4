#include "platform/host/web/web_motion_preference.h"

#include <emscripten/emscripten.h>

namespace pellora {
namespace {

EM_JS(int, PelloraPrefersReducedMotion, (), {
  return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});

}  // namespace

bool WebPrefersReducedMotion() { return PelloraPrefersReducedMotion() != 0; }

}  // namespace pellora
