#pragma once

#include <optional>
#include <string>

#include "platform/prefs/settings_map.h"

namespace pellora {

struct LoadedSettings {
  SettingsMap values;
  // Why what was stored could not be used, naming the place; the values are then empty.
  std::optional<std::string> problem;
  // False when what is stored could be neither read nor kept aside: a save would destroy it, so
  // the game plays from memory and saves nothing.
  bool mayOverwrite = true;
};

// Where the settings store keeps its keys: a file on the desktop, local storage in a browser.
// Keys handed to it are UTF-8 text; the store refuses any other.
class SettingsStorage {
 public:
  virtual ~SettingsStorage() = default;

  virtual LoadedSettings LoadAll() = 0;
  // Makes `values` the whole stored content, durably, before returning. On failure, says why.
  virtual std::optional<std::string> SaveAll(const SettingsMap& values) = 0;
};

}  // namespace pellora
