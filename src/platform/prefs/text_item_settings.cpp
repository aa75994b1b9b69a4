/*
 * Keeps the settings in one named text item, in the settings file's JSON format and under its size
 * limit. Loading sorts the item into unreadable, absent, good or corrupt; a corrupt one is copied
 * under another name while the original stays until a save replaces it. The caller has to heed
 * `mayOverwrite` before saving, as SaveAll does not check it.
 */
#include "platform/prefs/text_item_settings.h"

#include "platform/prefs/corrupt_copy.h"
#include "platform/prefs/settings_format.h"

namespace pellora {
namespace {

constexpr const char* kPlayingFromMemory = "; it is left as it was, and the game plays from memory without saving";

std::string Place() { return "local storage item " + std::string(TextItemSettings::kItemName); }

}  // namespace

LoadedSettings TextItemSettings::LoadAll() {
  TextItems::Read read = items_.Get(kItemName);
  // Not read is not corrupt: the item may hold good progress, and a save would replace it.
  if (read.problem) return {{}, Place() + " cannot be read: " + *read.problem + kPlayingFromMemory, false};
  std::string fault;
  // Tested before `text`, which is absent in this case too: the other way round, a corrupt item
  // would pass for a first start.
  if (read.notText) {
    fault = *read.notText;
  } else if (!read.text) {
    return {};
  } else if (std::optional<SettingsMap> values = ParseSettings(*read.text, &fault)) {
    return {std::move(*values), std::nullopt, true};
  }

  const std::string problem = Place() + " is corrupt (" + fault + ")";
  // Stands as the reason if the loop runs out of attempts; a failed read or copy replaces it and
  // ends the search.
  std::string failed = "every name for a copy is taken";
  for (int attempt = 1; attempt <= kCorruptCopyAttempts; ++attempt) {
    const std::string aside = CorruptCopyName(kItemName, attempt);
    const TextItems::Read taken = items_.Get(aside);
    if (taken.problem) {
      failed = *taken.problem;
      break;
    }
    if (taken.text) continue;
    const std::optional<std::string> copyFailed = items_.Copy(kItemName, aside);
    if (!copyFailed) return {{}, problem + "; kept as " + aside + "; starting from defaults"};
    failed = *copyFailed;
    break;
  }
  return {{}, problem + "; it could not be copied aside: " + failed + kPlayingFromMemory, false};
}

std::optional<std::string> TextItemSettings::SaveAll(const SettingsMap& values) {
  const std::string text = FormatSettings(values);
  if (const std::optional<std::string> tooLarge = CheckSettingsSize(text)) {
    return Place() + " cannot be written: it " + *tooLarge;
  }
  if (const std::optional<std::string> failed = items_.Set(kItemName, text)) {
    return Place() + " cannot be written: " + *failed;
  }
  return std::nullopt;
}

}  // namespace pellora
