/*
 * Runs SettingsStore on top of TextItemSettings over an in-memory map, and checks what a player
 * keeps after a reload, a corrupt item, a refused read or a refused write. Tests shape the shared
 * items_, open a store, change settings through it, and then look at the map, the write count and
 * the log. Opening another store on the same items_ plays the part of a page reload. Refusals
 * start when an optional string is set and end when it is reset, so a test can change the storage
 * under a store that is already open.
 */
#include "platform/prefs/text_item_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/settings_format.h"
#include "platform/prefs/settings_store.h"

namespace pellora {
namespace {

// A browser's local storage as the page sees it: items by name, and refusals when storage is
// turned off (reads throw) or full (writes throw).
class FakeItems final : public TextItems {
 public:
  // The result holds, in order, the text, why the read failed, and why the item is not text. An
  // absent item leaves all three unset, which differs from an item that holds an empty string.
  Read Get(std::string_view name) override {
    if (readFailure) return {std::nullopt, readFailure, std::nullopt};
    const auto found = items.find(std::string(name));
    if (found == items.end()) return {};
    if (notText.contains(found->first)) return {std::nullopt, std::nullopt, "it holds a lone surrogate"};
    return {found->second, std::nullopt, std::nullopt};
  }
  std::optional<std::string> Set(std::string_view name, std::string_view text) override {
    // Counted before the refusal, so a count of 0 proves that no write was even tried.
    ++writes;
    if (writeFailure) return writeFailure;
    items[std::string(name)] = std::string(text);
    return std::nullopt;
  }
  std::optional<std::string> Copy(std::string_view from, std::string_view to) override {
    ++writes;
    if (writeFailure) return writeFailure;
    items[std::string(to)] = items.at(std::string(from));
    // A copy of an item that is not text is not text either, so the mark goes with it.
    if (notText.contains(std::string(from))) notText.insert(std::string(to));
    return std::nullopt;
  }

  std::map<std::string, std::string> items;
  std::optional<std::string> readFailure;
  std::optional<std::string> writeFailure;
  // Items the page cannot hand over as text.
  std::set<std::string> notText;
  int writes = 0;
};

const std::string kItem(TextItemSettings::kItemName);
const std::string kAsidePrefix = kItem + ".corrupt-";

// items_ and log_ outlive the stores, so a second Open() finds what the first one saved and adds
// its lines to the same log.
class TextItemSettingsTest : public ::testing::Test {
 protected:
  SettingsStore Open() { return SettingsStore(std::make_unique<TextItemSettings>(items_), log_); }
  int LinesContaining(const std::string& part) const {
    return static_cast<int>(std::count_if(log_.Lines().begin(), log_.Lines().end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }
  // The texts of the corrupt copies kept aside.
  std::vector<std::string> CopiesAside() const {
    std::vector<std::string> copies;
    for (const auto& [name, text] : items_.items) {
      // The live item's name lacks this prefix, so it is not counted among the copies.
      if (name.starts_with(kAsidePrefix)) copies.push_back(text);
    }
    return copies;
  }

  FakeItems items_;
  Log log_;
};

TEST_F(TextItemSettingsTest, ProgressSurvivesAReloadAsOneItem) {
  {
    SettingsStore store = Open();
    store.SetInt("PLAYER_CURLEVEL", 2);
    store.SetInt("PLAYER_COIN", 20);
    store.SetInt("Skin_\xC3\xA9", 1);
  }
  // One item replaced whole on every write: a page closed between two writes keeps either.
  EXPECT_EQ(items_.items.size(), 1u);
  // Three SetInt calls make three writes: each saves at once, and opening on empty storage writes
  // nothing.
  EXPECT_EQ(items_.writes, 3);

  SettingsStore reloaded = Open();
  EXPECT_EQ(reloaded.GetInt("PLAYER_CURLEVEL"), 2);
  EXPECT_EQ(reloaded.GetInt("PLAYER_COIN"), 20);
  EXPECT_EQ(reloaded.GetInt("Skin_\xC3\xA9"), 1);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(TextItemSettingsTest, EveryCorruptItemIsKeptAsideAndTheGameStartsFromDefaults) {
  using namespace std::string_literals;
  // The last text needs its s suffix: without it the string would end at the embedded null byte
  // and be valid settings.
  const std::string corrupt[] = {"",     "{\"PLAYER_CURLEVEL\": 2",
                                 "[2]",  "{\"PLAYER_CURLEVEL\": 2.5}",
                                 "\xFF", "{\"PLAYER_CURLEVEL\": 2}\0{\"PLAYER_CURLEVEL\": 3}"s};
  for (const std::string& bytes : corrupt) {
    SCOPED_TRACE(bytes);
    items_.items[kItem] = bytes;
    // A fresh log makes the single line below this text's own report, while items_ keeps the
    // copies of earlier rounds for the comparison at the end.
    log_ = Log();

    SettingsStore store = Open();
    EXPECT_FALSE(store.HasKey("PLAYER_CURLEVEL"));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].find(kItem + " is corrupt"), std::string::npos) << log_.Lines()[0];
    EXPECT_NE(log_.Lines()[0].find("kept as " + kAsidePrefix), std::string::npos) << log_.Lines()[0];

    store.SetInt("PLAYER_CURLEVEL", 3);
    // A new store has to read the 3 from storage, so the save did replace the corrupt item.
    EXPECT_EQ(Open().GetInt("PLAYER_CURLEVEL"), 3);
  }
  // One copy for each, none written over another.
  std::vector<std::string> copies = CopiesAside();
  // The map orders copies by name, not by text, so both lists are sorted before they are compared.
  // A missing or doubled copy fails too.
  std::sort(copies.begin(), copies.end());
  std::vector<std::string> expected(std::begin(corrupt), std::end(corrupt));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(copies, expected);
}

TEST_F(TextItemSettingsTest, AnItemThatHoldsNoTextIsKeptAsideAsItStands) {
  const std::string original = "{\"PLAYER_CURLEVEL\": 9}";
  items_.items = {{kItem, original}};
  // Get now withholds the text, so the original can reach the copy only through Copy, inside the
  // storage.
  items_.notText = {kItem};

  SettingsStore store = Open();
  EXPECT_FALSE(store.HasKey("PLAYER_CURLEVEL"));
  EXPECT_EQ(LinesContaining(kItem + " is corrupt (it holds a lone surrogate); kept as " + kAsidePrefix), 1);
  EXPECT_EQ(CopiesAside(), std::vector<std::string>{original});
}

// Near the limit, which a layout with spaces would pass when written back: read, so it must be
// saved back.
TEST_F(TextItemSettingsTest, AnItemOfManyKeysIsSavedBackWithinTheLimit) {
  std::string item = "{";
  // The 87000 entries come to 945891 bytes with the braces; a single space after each colon would
  // add 87000 more.
  for (int key = 0; key < 87000; ++key) item += (key == 0 ? "\"K" : ",\"K") + std::to_string(key) + "\":1";
  item += "}";
  ASSERT_LE(item.size(), kMaxSettingsBytes);
  items_.items = {{kItem, item}};
  {
    SettingsStore store = Open();
    ASSERT_EQ(store.GetInt("K86999"), 1);
    store.SetInt("PLAYER_COIN", 20);
  }
  EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front();
  SettingsStore reloaded = Open();
  EXPECT_EQ(reloaded.GetInt("PLAYER_COIN"), 20);
  EXPECT_EQ(reloaded.GetInt("K0"), 1);
}

TEST_F(TextItemSettingsTest, StorageThatCannotBeReadIsNeverSavedOverAndSaysWhy) {
  items_.items = {{kItem, "{\"PLAYER_CURLEVEL\": 7}"}};
  items_.readFailure = "The operation is insecure.";

  SettingsStore store = Open();
  // The fallback 1, not the stored 7, shows that the store started without the item.
  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL", 1), 1);
  EXPECT_EQ(LinesContaining(kItem + " cannot be read: The operation is insecure."), 1);
  // Nothing was read, so nothing was judged corrupt or copied, and nothing is saved over the item.
  store.SetInt("PLAYER_CURLEVEL", 2);
  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 2);
  // Refused attempts would count as well, so the store did not try at all. A save here would have
  // replaced the 7 with a map that never contained it.
  EXPECT_EQ(items_.writes, 0);
  EXPECT_EQ(log_.Lines().size(), 1u);
  items_.readFailure.reset();
  EXPECT_TRUE(CopiesAside().empty());
  // With reads working again, a new store finds the 7 untouched; the 2 lived only in the first
  // store's memory.
  EXPECT_EQ(Open().GetInt("PLAYER_CURLEVEL"), 7);
}

TEST_F(TextItemSettingsTest, AFullStoreKeepsTheGamePlayableAndIsLoggedOnce) {
  items_.writeFailure = "QuotaExceededError: the quota has been exceeded.";
  SettingsStore store = Open();
  store.SetInt("PLAYER_CURLEVEL", 2);
  store.SetInt("PLAYER_COIN", 20);
  store.SetInt("PLAYER_CURLEVEL", 3);

  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 3);
  EXPECT_EQ(store.GetInt("PLAYER_COIN"), 20);
  EXPECT_EQ(LinesContaining(kItem + " cannot be written: QuotaExceededError"), 1);
  // Three refused writes leave one line in total, so the later refusals are silent.
  EXPECT_EQ(log_.Lines().size(), 1u);

  // Space freed: the next write stores everything kept in memory.
  items_.writeFailure.reset();
  store.SetInt("PLAYER_COIN", 40);
  SettingsStore reloaded = Open();
  // Level 3 was set only while writes were refused, so it can have reached storage only because
  // the coin's save wrote the whole map.
  EXPECT_EQ(reloaded.GetInt("PLAYER_CURLEVEL"), 3);
  EXPECT_EQ(reloaded.GetInt("PLAYER_COIN"), 40);
}

TEST_F(TextItemSettingsTest, ACorruptItemThatCannotBeCopiedAsideIsKeptWhereItIs) {
  items_.items = {{kItem, "not settings"}};
  // Set before the store opens, so the copy aside is refused at the moment the item is found
  // corrupt.
  items_.writeFailure = "QuotaExceededError";

  SettingsStore store = Open();
  EXPECT_FALSE(store.HasKey("PLAYER_CURLEVEL"));
  EXPECT_EQ(LinesContaining("could not be copied aside: QuotaExceededError"), 1);
  // Space freed later in the run: the bad item is still the only copy, so it is not replaced.
  items_.writeFailure.reset();
  store.SetInt("PLAYER_CURLEVEL", 2);
  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 2);
  // Where the copy aside succeeds, a later save replaces the item; here the store must go on
  // holding back even after writes work again.
  EXPECT_EQ(items_.items.at(kItem), "not settings");
  EXPECT_EQ(log_.Lines().size(), 1u);
}

}  // namespace
}  // namespace pellora
