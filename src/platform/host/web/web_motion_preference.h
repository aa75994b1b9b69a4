#pragma once

namespace pellora {

// The browser's `prefers-reduced-motion` media query, asked now.
bool WebPrefersReducedMotion();

}  // namespace pellora
