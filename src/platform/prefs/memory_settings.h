#pragma once

#include "platform/prefs/settings_storage.h"

namespace pellora {

// Settings that last as long as the process: for tests and for a store that cannot persist.
class MemorySettings final : public SettingsStorage {
 public:
  LoadedSettings LoadAll() override { return {values_, std::nullopt}; }
  std::optional<std::string> SaveAll(const SettingsMap& values) override {
    values_ = values;
    return std::nullopt;
  }

 private:
  SettingsMap values_;
};

}  // namespace pellora
