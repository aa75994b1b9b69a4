#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/settings_map.h"

namespace pellora {

// The settings file's bytes: one flat JSON object of key -> 32-bit integer, of at most
// kMaxSettingsBytes: a few hundred bytes is what the game writes.
//
// Any input is safe here. Anything but such an object (other roots, fractions, values out of
// range, text, trailing bytes, or settings that would not fit the limit when written back)
// yields nothing, and `fault`, when given, says why.
std::optional<SettingsMap> ParseSettings(std::string_view bytes, std::string* fault = nullptr);

inline constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

// Compact JSON, keys in order, no whitespace, so that settings read from a file within the limit
// fit it again when written back. Keys must be UTF-8 text.
std::string FormatSettings(const SettingsMap& values);

// Why `text` must not be saved: settings that could not be read back would be lost. Null if it
// may be.
std::optional<std::string> CheckSettingsSize(const std::string& text);

}  // namespace pellora
