#include "platform/prefs/settings_format.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace pellora {
namespace {

bool HoldsInt(const nlohmann::json& value) {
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

  // The reader would take a NUL byte for the end of the input and ignore what follows. JSON text
  // never holds one, so it marks a damaged file.
  if (bytes.find('\0') != std::string_view::npos) return reject("is not JSON: it holds a NUL byte");

  nlohmann::json root;
  try {
    root = nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::exception& error) {
    // A number too large for a double comes as out_of_range, not parse_error.
    return reject(std::string("is not JSON: ") + error.what());
  }
  if (!root.is_object()) return reject("does not hold a JSON object");

  SettingsMap values;
  for (const auto& [key, value] : root.items()) {
    if (!HoldsInt(value)) {
      // A number is shown as written; anything else only by kind, as it may be large.
      const std::string shown = value.is_number() ? value.dump() : std::string("a JSON ") + value.type_name();
      return reject("holds " + shown + " under key " + nlohmann::json(key).dump() +
                    ", which is not a 32-bit integer");
    }
    values.emplace(key, value.get<int>());
  }
  return values;
}

std::string FormatSettings(const SettingsMap& values) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values) root[key] = value;
  return root.dump(2) + '\n';
}

}  // namespace pellora
