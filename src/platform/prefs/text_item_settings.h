#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/settings_storage.h"

namespace pellora {

// Named text items, as a browser's local storage keeps them. Any call may fail (storage turned
// off, private mode, a full quota); the failure says why.
class TextItems {
 public:
  struct Read {
    // Absent when no item has the name, or when it holds no text (see `notText`).
    std::optional<std::string> text;
    // Why the item cannot be read at all.
    std::optional<std::string> problem;
    // Why an item that was read is no text the game could hold (a lone surrogate): corrupt.
    std::optional<std::string> notText;
  };

  virtual ~TextItems() = default;
  virtual Read Get(std::string_view name) = 0;
  virtual std::optional<std::string> Set(std::string_view name, std::string_view text) = 0;
  // Copies the item `from` as it stands to `to`, unit for unit, without passing it through the
  // game's text, so that a copy of anything is the original.
  virtual std::optional<std::string> Copy(std::string_view from, std::string_view to) = 0;
};

// The settings as one text item holding the settings file's JSON. One item is replaced in one
// step, so a page closed at any instant keeps the old values or the new ones, never a mix. An
// item that cannot be parsed is copied as it stands to "<name>.corrupt-<time>" (corrupt_copy.h),
// for whoever wants to look at it, and the settings start empty; the next save replaces it. An item that
// cannot be read, or copied aside, is never saved over: the game plays from memory.
class TextItemSettings final : public SettingsStorage {
 public:
  static constexpr std::string_view kItemName = "pellora.settings";

  explicit TextItemSettings(TextItems& items) : items_(items) {}

  LoadedSettings LoadAll() override;
  std::optional<std::string> SaveAll(const SettingsMap& values) override;

 private:
  TextItems& items_;
};

}  // namespace pellora
