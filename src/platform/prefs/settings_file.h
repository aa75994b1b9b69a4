#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/settings_storage.h"

namespace pellora {

// The settings as a JSON file in the data folder.
//
// A save never touches the file in place: it writes a temporary file beside it, syncs it, renames
// it over the old one and syncs the folder, so a process killed at any instant leaves either the
// old file or the new one. A file that was read but does not parse is corrupt: it is renamed to
// "<name>.corrupt-<time>" (corrupt_copy.h), kept for whoever wants to look at it, and the
// settings start empty. A file that cannot be read (no permission, not a regular file) may hold
// good progress: it is left in place and never saved over, as is a corrupt file that could not be
// moved aside. Temporary files that a killed process left behind are removed when the settings
// are loaded: only regular files named exactly as a save names them (".settings.json.saving-" and
// six letters or digits), so a player's own file beside them is never touched.
class SettingsFile final : public SettingsStorage {
 public:
  static constexpr std::string_view kFileName = "settings.json";

  explicit SettingsFile(std::filesystem::path dataFolder);

  LoadedSettings LoadAll() override;
  std::optional<std::string> SaveAll(const SettingsMap& values) override;

 private:
  // mkostemp fills in this many letters and digits.
  static constexpr std::size_t kTempSuffixLength = 6;

  std::string TempPrefix() const;
  bool IsLeftTempFile(const std::filesystem::directory_entry& entry) const;
  void RemoveLeftTempFiles() const;
  LoadedSettings MoveAside(const std::string& fault) const;

  std::filesystem::path folder_;
  std::filesystem::path path_;
};

}  // namespace pellora
