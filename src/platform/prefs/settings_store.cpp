/*
 * Answers reads from a map in memory and hands the whole map to the storage after a change. The
 * constructor fills the map and learns whether saving is allowed. Changes then go through Save,
 * which puts the write off while a batch is open and drops it if saving would destroy unread
 * content.
 */
#include "platform/prefs/settings_store.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/prefs/utf8_text.h"

namespace pellora {
namespace {

constexpr std::string_view kLogPrefix = "Settings: ";

// Printable ASCII as is, every other byte as \xHH, so a bad key can be read in the log.
std::string Printable(std::string_view key) {
  std::string shown;
  for (const char byte : key) {
    // Unsigned, so that byte 0xFF prints as \xFF and is not sign-extended to a negative int.
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x20 && value < 0x7F) {
      shown += byte;
    } else {
      char escaped[5] = {};
      std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
      shown += escaped;
    }
  }
  return shown;
}

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<SettingsStorage> storage, Log& log)
    : storage_(std::move(storage)), log_(log) {
  LoadedSettings loaded = storage_->LoadAll();
  values_ = std::move(loaded.values);
  mayOverwrite_ = loaded.mayOverwrite;
  if (loaded.problem) log_.Write(std::string(kLogPrefix) + *loaded.problem);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  if (!IsUtf8Text(key)) {
    log_.Write(std::string(kLogPrefix) + "key \"" + Printable(key) + "\" is not UTF-8 text; not stored");
    return;
  }
  values_.insert_or_assign(std::string(key), value);
  Save();
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  // Deleting an absent key changes nothing, so it costs no save.
  if (found == values_.end()) return;
  values_.erase(found);
  Save();
}

void SettingsStore::DeleteAll() {
  values_.clear();
  Save();
}

void SettingsStore::CloseBatch() {
  // With two batches open, the first close takes the count to 1 and returns; the second reaches 0
  // and saves if anything asked to. The count must drop before Save, which would otherwise only
  // mark itself pending again.
  if (--openBatches_ > 0 || !savePending_) return;
  savePending_ = false;
  Save();
}

void SettingsStore::Save() {
  if (openBatches_ > 0) {
    savePending_ = true;
    return;
  }
  // What is stored could not be read; the load said so once, and a save would destroy it.
  if (!mayOverwrite_) return;
  const std::optional<std::string> problem = storage_->SaveAll(values_);
  // Only the first failure of a run is logged: fail, fail, success, fail writes two lines.
  if (problem && !saveFailing_) {
    log_.Write(std::string(kLogPrefix) + *problem +
               "; changes are kept only until the game closes, further failures are not logged");
  }
  saveFailing_ = problem.has_value();
}

}  // namespace pellora
