/*
 * Tests SettingsStore apart from any file, over a fake storage that records each save and can be
 * told to fail. A test fills stored_, calls Open() to load it, then changes settings through the
 * store and compares what the storage received with what the store answers and logs. Together they
 * fix when a save happens, how batches delay it, and how often a failure is logged.
 */
#include "platform/prefs/settings_store.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/settings_batch.h"

namespace pellora {
namespace {

// Keeps what it is given and fails on demand.
class FakeStorage final : public SettingsStorage {
 public:
  LoadedSettings LoadAll() override { return toLoad; }
  std::optional<std::string> SaveAll(const SettingsMap& values) override {
    // Counts attempts, so a failing save is counted too.
    ++saves;
    // A failed save leaves the last good map in saved, as a real storage would keep its old file.
    if (failure) return failure;
    saved = values;
    return std::nullopt;
  }

  LoadedSettings toLoad;
  std::optional<std::string> failure;
  SettingsMap saved;
  int saves = 0;
};

class SettingsStoreTest : public ::testing::Test {
 protected:
  // stored_ and its problem must be set before this call, since they are copied into the storage
  // here. Later changes go through Storage().
  SettingsStore& Open() {
    auto owned = std::make_unique<FakeStorage>();
    owned->toLoad = stored_;
    // Taken before the move, which leaves owned null.
    storage_ = owned.get();
    store_.emplace(std::move(owned), log_);
    return *store_;
  }
  FakeStorage& Storage() { return *storage_; }

  LoadedSettings stored_;
  Log log_;

 private:
  // Not owned: the storage belongs to the store, so this is valid only after Open() and while
  // store_ holds that store.
  FakeStorage* storage_ = nullptr;
  std::optional<SettingsStore> store_;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
  stored_.values = {{"PLAYER_COIN", 0}};
  SettingsStore& store = Open();

  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 0);
  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL", 1), 1);
  EXPECT_FALSE(store.HasKey("PLAYER_CURLEVEL"));
  // A stored zero is a value, not an absence.
  EXPECT_EQ(store.GetInt("PLAYER_COIN", 5), 0);
  EXPECT_TRUE(store.HasKey("PLAYER_COIN"));

  store.DeleteKey("PLAYER_COIN");
  EXPECT_EQ(store.GetInt("PLAYER_COIN", 5), 5);
  EXPECT_FALSE(store.HasKey("PLAYER_COIN"));
}

TEST_F(SettingsStoreTest, EveryChangeIsSavedBeforeTheCallReturns) {
  stored_.values = {{"PLAYER_CURLEVEL", 3}};
  SettingsStore& store = Open();
  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 3);

  store.SetInt("PLAYER_COIN", std::numeric_limits<int>::min());
  // A save gets the whole map, including the key loaded at the start and not touched since.
  EXPECT_EQ(Storage().saved, (SettingsMap{{"PLAYER_CURLEVEL", 3}, {"PLAYER_COIN", std::numeric_limits<int>::min()}}));
  store.SetInt("PLAYER_CURLEVEL", 4);
  EXPECT_EQ(Storage().saved, (SettingsMap{{"PLAYER_CURLEVEL", 4}, {"PLAYER_COIN", std::numeric_limits<int>::min()}}));
  // Writing the value already held still saves: the caller asked for it.
  store.SetInt("PLAYER_CURLEVEL", 4);
  EXPECT_EQ(Storage().saves, 3);

  store.DeleteKey("PLAYER_COIN");
  EXPECT_EQ(Storage().saved, (SettingsMap{{"PLAYER_CURLEVEL", 4}}));
  // The key is already gone, so nothing changes and nothing is saved: the count stays at four,
  // three sets and one delete.
  store.DeleteKey("PLAYER_COIN");
  EXPECT_EQ(Storage().saves, 4);
  store.DeleteAll();
  EXPECT_EQ(Storage().saved, SettingsMap{});
  EXPECT_FALSE(store.HasKey("PLAYER_CURLEVEL"));
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeReadIsReportedOnceAndStartsEmpty) {
  stored_.problem = "settings.json does not hold a JSON object";
  SettingsStore& store = Open();
  store.SetInt("PLAYER_COIN", 20);

  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_EQ(log_.Lines()[0], "Settings: settings.json does not hold a JSON object");
  // A problem while loading does not stop later saves; the map starts empty and holds just the new
  // key.
  EXPECT_EQ(Storage().saved, (SettingsMap{{"PLAYER_COIN", 20}}));
}

TEST_F(SettingsStoreTest, FailedSavesKeepTheGamePlayableAndAreLoggedOncePerRun) {
  SettingsStore& store = Open();
  Storage().failure = "settings.json cannot be written (Read-only file system)";
  // Five sets here, then DeleteAll and one more set, make seven failing saves for a single log
  // line.
  for (int coin = 1; coin <= 5; ++coin) store.SetInt("PLAYER_COIN", coin);
  store.DeleteAll();
  store.SetInt("PLAYER_CURLEVEL", 2);

  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 2);
  EXPECT_FALSE(store.HasKey("PLAYER_COIN"));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("settings.json cannot be written (Read-only file system)"), std::string::npos);

  // Once saving works again everything held in memory reaches the storage, and a later
  // failure is news worth another line.
  Storage().failure.reset();
  // This success ends the first run of failures, so the two failing saves below add one line
  // between them, two in all.
  store.SetInt("PLAYER_CURSKIN", 3);
  EXPECT_EQ(Storage().saved, (SettingsMap{{"PLAYER_CURLEVEL", 2}, {"PLAYER_CURSKIN", 3}}));
  Storage().failure = "settings.json cannot be written (No space left on device)";
  store.SetInt("PLAYER_CURSKIN", 4);
  store.SetInt("PLAYER_CURSKIN", 5);
  ASSERT_EQ(log_.Lines().size(), 2u);
  EXPECT_NE(log_.Lines()[1].find("No space left on device"), std::string::npos);
}

TEST_F(SettingsStoreTest, AKeyThatIsNotTextIsRefusedAndNamedInTheLog) {
  SettingsStore& store = Open();
  // The byte FF never occurs in UTF-8. The log must show it and the line break as escapes, which
  // keeps the message on one line.
  store.SetInt("PLAYER_\xFF\n", 1);

  EXPECT_FALSE(store.HasKey("PLAYER_\xFF\n"));
  EXPECT_EQ(Storage().saves, 0);
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_EQ(log_.Lines()[0], R"(Settings: key "PLAYER_\xFF\x0A" is not UTF-8 text; not stored)");
}

TEST_F(SettingsStoreTest, ABatchSavesItsChangesTogetherWhenItEnds) {
  stored_.values = {{"PLAYER_COIN", 520}, {"PLAYER_CURLEVEL", 4}};
  SettingsStore& store = Open();
  {
    const SettingsBatch outer(store);
    store.SetInt("PLAYER_COIN", 20);
    {
      // The end of a nested batch saves nothing; its changes wait for the outer one.
      const SettingsBatch inner(store);
      store.SetInt("PLAYER_SKIN_UNLOCKED_3", 1);
      store.DeleteKey("PLAYER_CURLEVEL");
    }
    store.SetInt("PLAYER_CURSKIN", 3);
    EXPECT_EQ(Storage().saves, 0) << "nothing is saved before the outermost batch ends";
    EXPECT_EQ(store.GetInt("PLAYER_COIN"), 20) << "reads see the changes at once";
    EXPECT_FALSE(store.HasKey("PLAYER_CURLEVEL"));
  }
  // Four changes, one save.
  EXPECT_EQ(Storage().saves, 1);
  EXPECT_EQ(Storage().saved, (SettingsMap{{"PLAYER_COIN", 20}, {"PLAYER_CURSKIN", 3}, {"PLAYER_SKIN_UNLOCKED_3", 1}}));

  // A batch that changed nothing saves nothing; after a batch every change is saved at once again.
  {
    const SettingsBatch idle(store);
    // This key was deleted above and the next one is refused as not being text, so neither call
    // counts as a change.
    store.DeleteKey("PLAYER_CURLEVEL");
    store.SetInt("\xFF", 1);
  }
  EXPECT_EQ(Storage().saves, 1);
  store.SetInt("PLAYER_COIN", 40);
  EXPECT_EQ(Storage().saves, 2);
}

}  // namespace
}  // namespace pellora
