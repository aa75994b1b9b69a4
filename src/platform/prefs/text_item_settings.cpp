#include "platform/prefs/text_item_settings.h"

#include "platform/prefs/settings_format.h"

namespace pellora {
namespace {

std::string Place() { return "local storage item " + std::string(TextItemSettings::kItemName); }

}  // namespace

LoadedSettings TextItemSettings::LoadAll() {
  TextItems::Read read = items_.Get(kItemName);
  if (read.problem) return {{}, Place() + " cannot be read: " + *read.problem};
  if (!read.text) return {};
  std::string fault;
  if (std::optional<SettingsMap> values = ParseSettings(*read.text, &fault)) return {std::move(*values), std::nullopt};

  const std::string aside = std::string(kItemName) + std::string(kCorruptSuffix);
  std::string problem = Place() + " is corrupt (" + fault + ")";
  if (const std::optional<std::string> failed = items_.Set(aside, *read.text)) {
    problem += "; it could not be kept as " + aside + ": " + *failed;
  } else {
    problem += "; kept as " + aside;
  }
  return {{}, problem + "; starting from defaults"};
}

std::optional<std::string> TextItemSettings::SaveAll(const SettingsMap& values) {
  if (const std::optional<std::string> failed = items_.Set(kItemName, FormatSettings(values))) {
    return Place() + " cannot be written: " + *failed;
  }
  return std::nullopt;
}

}  // namespace pellora
