#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/settings_file.h"
#include "platform/prefs/settings_format.h"
#include "platform/prefs/settings_store.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A valid settings document of exactly `size` bytes: many keys of value 1, laid out with
// `separator` between entries and `colon` after each key, the last key padded to the size.
std::string SettingsOfSize(std::size_t size, std::string_view separator, std::string_view colon) {
  const auto entry = [&](std::size_t index, std::size_t padding) {
    return "\"Key_" + std::to_string(index) + std::string(padding, 'x') + "\"" + std::string(colon) + "1";
  };
  std::string text = "{";
  std::size_t index = 0;
  // Leaves room for one more entry of any padding and the closing brace.
  while (text.size() + 2 * (entry(index, 0).size() + separator.size()) + 1 < size) {
    text += (index == 0 ? "" : std::string(separator)) + entry(index, 0);
    ++index;
  }
  const std::string last = std::string(separator) + entry(index, 0);
  text += std::string(separator) + entry(index, size - text.size() - last.size() - 1);
  return text + "}";
}

class SettingsLimitsTest : public ::testing::Test {
 protected:
  fs::path FilePath() const { return data_.Path() / SettingsFile::kFileName; }
  SettingsStore Open() { return SettingsStore(std::make_unique<SettingsFile>(data_.Path()), log_); }

  TempFolder data_;
  Log log_;
};

// Whatever the store reads it must be able to write back: settings read but never saved lose
// the whole session at the next start.
TEST_F(SettingsLimitsTest, AFileReadUpToTheLimitIsSavedBackAndKeepsTheSessionsProgress) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"compact, exactly the limit", SettingsOfSize(kMaxSettingsBytes, ",", ":")},
      {"indented, 12 bytes under the limit", SettingsOfSize(kMaxSettingsBytes - 12, ",\n  ", ": ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ParseSettings(c.bytes).has_value());
    WriteBytes(FilePath(), c.bytes);
    {
      SettingsStore store = Open();
      ASSERT_EQ(store.GetInt("Key_0"), 1);
      store.SetInt("Key_0", 2);
    }
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front();
    EXPECT_LE(ReadBytes(FilePath()).size(), kMaxSettingsBytes);
    SettingsStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("Key_0"), 2);
    EXPECT_EQ(reopened.GetInt("Key_1"), 1);
  }
}

TEST_F(SettingsLimitsTest, AFileOneByteOverTheLimitIsMovedAside) {
  WriteBytes(FilePath(), SettingsOfSize(kMaxSettingsBytes + 1, ",", ":"));
  SettingsStore store = Open();
  EXPECT_FALSE(store.HasKey("Key_0"));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("moved aside"), std::string::npos) << log_.Lines()[0];
}

TEST(SettingsFormatLimitTest, WhatIsWrittenIsCompactAndReadsBack) {
  const SettingsMap values = {{"PLAYER_COIN", -20}, {"PLAYER_CURLEVEL", 12}, {"Skin_\xC3\xA9", 1}};
  const std::string text = FormatSettings(values);
  EXPECT_EQ(text, "{\"PLAYER_COIN\":-20,\"PLAYER_CURLEVEL\":12,\"Skin_\xC3\xA9\":1}");
  EXPECT_EQ(ParseSettings(text), values);
  EXPECT_EQ(FormatSettings({}), "{}");
}

// Only what a save of the game itself leaves behind when it is killed goes at the next start.
TEST_F(SettingsLimitsTest, OnlyTheGamesOwnLeftTemporaryFilesAreRemoved) {
  struct Case {
    const char* name;
    bool removed;
  };
  const Case cases[] = {
      {".settings.json.saving-a1B2c3", true},
      {"settings.json.tmp-notes", false},
      {"settings.json.tmp-abc123", false},
      {".settings.json.saving-notes", false},
      {".settings.json.saving-a1B2c3.bak", false},
      {".settings.json.saving-a1B2c-", false},
      {"notes.txt", false},
  };
  for (const Case& c : cases) WriteBytes(data_.Path() / c.name, "player's own words");
  fs::create_directory(data_.Path() / ".settings.json.saving-Folder");
  Open().SetInt("PLAYER_COIN", 20);

  for (const Case& c : cases) EXPECT_EQ(fs::exists(data_.Path() / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(data_.Path() / ".settings.json.saving-Folder"));
  for (const fs::directory_entry& entry : fs::directory_iterator(data_.Path())) {
    if (entry.is_regular_file() && entry.path().filename() != SettingsFile::kFileName) {
      EXPECT_EQ(ReadBytes(entry.path()), "player's own words") << entry.path();
    }
  }
}

}  // namespace
}  // namespace pellora
