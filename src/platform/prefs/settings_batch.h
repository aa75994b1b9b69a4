#pragma once

#include "platform/prefs/settings_store.h"

namespace pellora {

// Changes to the settings store that must reach its storage together: coins paid and what they
// bought. While a batch is open every change is held in memory (and read back at once); when the
// outermost batch ends, everything changed reaches the storage in one save, so a process killed
// at any instant keeps all of the changes or none of them. Batches nest.
class SettingsBatch {
 public:
  explicit SettingsBatch(SettingsStore& store);
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;

 private:
  SettingsStore& store_;
};

}  // namespace pellora
