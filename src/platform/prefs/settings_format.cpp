#include "platform/prefs/settings_format.h"

#include <cstdint>
#include <limits>

#include "platform/core/json.h"
#include "platform/core/json_reader.h"
#include "platform/core/quoted.h"

namespace pellora {
namespace {

// A flat object: its values sit one level down, so anything deeper is refused by the reader.
constexpr JsonLimits kSettingsLimits{kMaxSettingsBytes, 2};

bool HoldsInt(const Json& value) {
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  // The reader files every non-negative number as unsigned, which a signed read would wrap.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHighest);
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= kLowest && number <= kHighest;
}

}  // namespace

std::optional<SettingsMap> ParseSettings(std::string_view bytes, std::string* fault) {
  const auto reject = [fault](std::string why) -> std::optional<SettingsMap> {
    if (fault != nullptr) *fault = std::move(why);
    return std::nullopt;
  };

  Json root;
  try {
    root = ReadJson(bytes, kSettingsLimits);
  } catch (const JsonError& error) {
    return reject("is not JSON: " + error.Describe());
  }
  if (!root.is_object()) return reject("does not hold a JSON object");

  SettingsMap values;
  for (const auto& [key, value] : root.items()) {
    if (!HoldsInt(value)) {
      // A number is shown as written; anything else only by kind, as it may be large.
      const std::string shown = value.is_number() ? value.dump() : std::string("a JSON ") + value.type_name();
      return reject("holds " + shown + " under key " + Quoted(key) + ", which is not a 32-bit integer");
    }
    values.emplace(key, value.get<int>());
  }
  // Settings that could not be saved again would lose the whole session's progress at the next
  // start, so they are refused now, while the file is still whole.
  if (const std::optional<std::string> tooLarge = CheckSettingsSize(FormatSettings(values))) {
    return reject("could not be saved again: written back it " + *tooLarge);
  }
  return values;
}

std::string FormatSettings(const SettingsMap& values) {
  // Written by hand: an ordered JSON object would look every key up among those before it.
  // Compact, so that whatever was read within the limit fits it again when written back.
  std::string text = "{";
  for (const auto& [key, value] : values) {
    if (text.size() > 1) text += ',';
    text += Json(key).dump();
    text += ':' + std::to_string(value);
  }
  return text + '}';
}

std::optional<std::string> CheckSettingsSize(const std::string& text) {
  if (text.size() <= kMaxSettingsBytes) return std::nullopt;
  return "would take " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxSettingsBytes) +
         " that are read back";
}

}  // namespace pellora
