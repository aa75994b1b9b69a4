#pragma once

#include <memory>
#include <string_view>

#include "platform/core/log.h"
#include "platform/prefs/settings_map.h"
#include "platform/prefs/settings_storage.h"

namespace pellora {

// The durable key-value store of integers that holds the player's progress.
//
// Every change is saved before the call returns, unless a SettingsBatch is open: then the
// changes are saved together when it ends. A store that cannot be read starts empty, and saves
// nothing if the storage says a save would destroy what it could not read; one that cannot be
// written keeps the changes in memory, so the game stays playable, and the problem is logged once
// for each run of failed saves rather than on every write.
class SettingsStore {
 public:
  SettingsStore(std::unique_ptr<SettingsStorage> storage, Log& log);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  // A key that is not UTF-8 text could not be saved, so it is refused and logged.
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  friend class SettingsBatch;

  void Save();
  void OpenBatch() { ++openBatches_; }
  void CloseBatch();

  std::unique_ptr<SettingsStorage> storage_;
  Log& log_;
  SettingsMap values_;
  bool mayOverwrite_ = true;
  bool saveFailing_ = false;
  int openBatches_ = 0;
  bool savePending_ = false;
};

}  // namespace pellora
