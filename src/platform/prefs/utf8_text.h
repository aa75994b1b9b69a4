#pragma once

#include <string_view>

namespace pellora {

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing past U+10FFFF.
// Both JSON and a browser's local storage hold only such text.
bool IsUtf8Text(std::string_view text);

}  // namespace pellora
