#pragma once

#include <functional>
#include <map>
#include <string>

namespace pellora {

static_assert(sizeof(int) == 4, "settings values are 32-bit integers");

// Every key of the settings store with its value. Sorted, so a saved file is the same bytes for
// the same content; std::less<> lets callers look keys up by string_view.
using SettingsMap = std::map<std::string, int, std::less<>>;

}  // namespace pellora
