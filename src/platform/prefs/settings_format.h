#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/settings_map.h"

namespace pellora {

// The settings file's bytes: one flat JSON object of key -> 32-bit integer.
//
// Any input is safe here. Anything but such an object (other roots, fractions, values out of
// range, text, trailing bytes) yields nothing, and `fault`, when given, says why.
std::optional<SettingsMap> ParseSettings(std::string_view bytes, std::string* fault = nullptr);

// Keys must be UTF-8 text.
std::string FormatSettings(const SettingsMap& values);

}  // namespace pellora
