/*
 * Runs SettingsStore over a real SettingsFile in a temporary folder and checks three things: what
 * is on disk, what was logged, and what the store still answers from memory. A typical test writes
 * or damages the file, opens a store, changes settings, then parses the file or opens a second
 * store. Failing writes are provoked with missing folders, permissions and a process-wide file
 * size limit. Stores made by the fixture's Open() share its one log, so a line count covers them
 * all; loops that need a count of their own make a fresh Log.
 */
#include "platform/prefs/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/settings_batch.h"
#include "platform/prefs/settings_format.h"
#include "platform/prefs/settings_store.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsStore Open(const fs::path& folder) { return SettingsStore(std::make_unique<SettingsFile>(folder), log_); }
  SettingsStore Open() { return Open(data_.Path()); }
  fs::path FilePath() const { return data_.Path() / SettingsFile::kFileName; }
  // The contents of the corrupt copies moved aside, sorted.
  std::vector<std::string> CopiesAside() const {
    std::vector<std::string> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(data_.Path())) {
      // Matched by prefix, because what follows ".corrupt-" differs between copies.
      if (entry.path().filename().string().starts_with(std::string(SettingsFile::kFileName) + ".corrupt-")) {
        copies.push_back(ReadBytes(entry.path()));
      }
    }
    // A directory is listed in no particular order, so the contents are sorted to make them
    // comparable.
    std::sort(copies.begin(), copies.end());
    return copies;
  }

  TempFolder data_;
  Log log_;
};

TEST_F(SettingsFileTest, EveryChangeSurvivesAReopen) {
  const SettingsMap values = {{"PLAYER_CURLEVEL", 51},
                              {"PLAYER_COIN", -100},
                              {"PLAYER_SKIN_UNLOCKED_6", 1},
                              {"Min", std::numeric_limits<int>::min()},
                              {"Max", std::numeric_limits<int>::max()},
                              {"Skin_\xC3\xA9", 2},
                              {"", 3}};
  {
    // Each store lives in a scope of its own, so the next one can only know what reached the file.
    SettingsStore store = Open();
    for (const auto& [key, value] : values) store.SetInt(key, value);
  }
  {
    SettingsStore store = Open();
    // No key holds 12345, so a lost key cannot pass for a stored value.
    for (const auto& [key, value] : values) EXPECT_EQ(store.GetInt(key, 12345), value) << key;
    store.DeleteKey("PLAYER_COIN");
  }
  {
    SettingsStore store = Open();
    EXPECT_FALSE(store.HasKey("PLAYER_COIN"));
    EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 51);
    store.DeleteAll();
  }
  // An optional without a value is unequal to an empty map, so after DeleteAll the file must still
  // parse as an object and not merely be blank.
  EXPECT_EQ(ParseSettings(ReadBytes(FilePath())), SettingsMap{});
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsFileTest, AMissingFileIsAFirstStartAndIsNotCreatedByReading) {
  SettingsStore store = Open();
  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL", 1), 1);
  EXPECT_TRUE(log_.Lines().empty());
  EXPECT_TRUE(fs::is_empty(data_.Path()));
}

TEST_F(SettingsFileTest, EveryCorruptFileIsMovedAsideReportedOnceAndTheGameStartsFromDefaults) {
  // In turn: broken JSON, a value that is no integer, JSON that is no object, and a file one byte
  // over the size limit.
  const std::string corrupt[] = {
      "{\"PLAYER_CURLEVEL\": 12, \"PLAYER_CO",                                                  // cut short
      R"({"PLAYER_CURLEVEL": 12.5})", R"([12, 340])", std::string(kMaxSettingsBytes + 1, '['),  // too large to read
  };
  for (const std::string& bytes : corrupt) {
    // The log is new for each kind of damage but the folder is not, so the copies moved aside pile
    // up for the comparison at the end.
    Log log;
    WriteBytes(FilePath(), bytes);
    {
      SettingsStore store(std::make_unique<SettingsFile>(data_.Path()), log);
      EXPECT_FALSE(store.HasKey("PLAYER_CURLEVEL")) << bytes.substr(0, 40);
      store.SetInt("PLAYER_COIN", 20);
    }
    ASSERT_EQ(log.Lines().size(), 1u) << bytes.substr(0, 40);
    EXPECT_NE(log.Lines()[0].find(FilePath().string()), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("moved aside to " + FilePath().string() + ".corrupt-"), std::string::npos)
        << log.Lines()[0];

    // Uses the same log: the count staying at one shows that the file written after the corrupt
    // one was moved away loads without complaint.
    SettingsStore reopened(std::make_unique<SettingsFile>(data_.Path()), log);
    EXPECT_EQ(reopened.GetInt("PLAYER_COIN"), 20) << bytes.substr(0, 40);
    EXPECT_EQ(log.Lines().size(), 1u) << bytes.substr(0, 40);
  }
  // A copy of each, none written over another: the first may be the one with the real progress.
  std::vector<std::string> expected(std::begin(corrupt), std::end(corrupt));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(CopiesAside(), expected);
}

// Not read is not corrupt: whatever is there may hold real progress, so it stays, and nothing is
// saved over it while the game plays on from memory.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsLeftInPlaceAndNeverSavedOver) {
  // A plain function pointer is enough because the lambdas capture nothing. An ASSERT inside one
  // of them leaves only that lambda, not the test.
  struct Case {
    const char* name;
    void (*make)(const fs::path& file);
  };
  // Two of these would hang a careless reader: opening a FIFO for reading normally waits for a
  // writer, and /dev/zero has no end.
  const Case cases[] = {
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"a file it may not read",
       [](const fs::path& file) {
         WriteBytes(file, R"({"PLAYER_COIN": 900})");
         fs::permissions(file, fs::perms::none);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    const fs::path file = data.Path() / SettingsFile::kFileName;
    c.make(file);
    // is_regular_file follows links, so the folder, the FIFO and the link to the device are not
    // regular and always get tested. Only the mode 000 file can be skipped here.
    const bool readable = ::access(file.c_str(), R_OK) == 0 && fs::is_regular_file(file);
    if (readable) continue;  // root reads a file of mode 000
    // symlink_status looks at the link itself, so a link replaced by a regular file would show up
    // as a changed type below.
    const fs::file_type type = fs::symlink_status(file).type();
    Log log;
    {
      SettingsStore store(std::make_unique<SettingsFile>(data.Path()), log);
      for (int coin = 20; coin <= 60; coin += 20) store.SetInt("PLAYER_COIN", coin);
      EXPECT_EQ(store.GetInt("PLAYER_COIN"), 60);
    }
    // One line covers both the failed load and the three writes after it.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("left as it was"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    // The single entry is the original one: no copy moved aside and no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.Path()), fs::directory_iterator()), 1);
  }
}

// The game stays playable on what it holds in memory, and the log gets one line, not one per write.
void ExpectPlayableWithOneLine(SettingsStore& store, const Log& log, const fs::path& file) {
  for (int coin = 20; coin <= 100; coin += 20) store.SetInt("PLAYER_COIN", coin);
  store.SetInt("PLAYER_CURLEVEL", 2);
  EXPECT_EQ(store.GetInt("PLAYER_COIN"), 100);
  EXPECT_EQ(store.GetInt("PLAYER_CURLEVEL"), 2);
  // Six changes, one line. The log must be empty when the helper is called, and a failure here
  // returns only from the helper, so the calling test goes on.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(file.string() + " cannot be written"), std::string::npos) << log.Lines()[0];
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenIsLoggedOnce) {
  // With a plain file as its parent, "file/below" cannot exist as a folder, while "missing" simply
  // does not exist. Both must end as a failed write.
  WriteBytes(data_.Path() / "file", "");
  const fs::path folders[] = {data_.Path() / "missing", data_.Path() / "file" / "below"};
  for (const fs::path& folder : folders) {
    Log log;
    SettingsStore store(std::make_unique<SettingsFile>(folder), log);
    ExpectPlayableWithOneLine(store, log, folder / SettingsFile::kFileName);
  }
}

TEST_F(SettingsFileTest, AReadOnlyFolderIsLoggedOnceAndLeavesTheOldFile) {
  // The temporary store is gone at the end of this statement, leaving a good file behind before
  // the folder is locked.
  Open().SetInt("PLAYER_COIN", 10);
  // Execute permission stays so the old file can still be reached and read; without write
  // permission no entry can be added, renamed or removed.
  fs::permissions(data_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(data_.Path().c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write into read-only folders";

  SettingsStore store = Open();
  ExpectPlayableWithOneLine(store, log_, FilePath());
  EXPECT_EQ(ParseSettings(ReadBytes(FilePath())), (SettingsMap{{"PLAYER_COIN", 10}}));
}

// A full disk that stops every user alike: no file may grow past `bytes` while this lives.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error instead.
  // The initializer runs before the body, so the signal is already ignored when the limit takes
  // effect.
  explicit FileSizeLimit(rlim_t bytes) : ignoredSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Undone in reverse order: the limit goes first, so it is never in force with the former signal
  // handling.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, ignoredSignal_);
  }
  // A copy would restore the limit and the handler a second time, possibly in the middle of
  // another limit's life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*ignoredSignal_)(int) = nullptr;
};

TEST_F(SettingsFileTest, ABatchThatCannotBeSavedLeavesTheOldFileWhole) {
  {
    SettingsStore store = Open();
    store.SetInt("PLAYER_COIN", 520);
    store.SetInt("PLAYER_CURLEVEL", 7);
  }
  const std::string old = ReadBytes(FilePath());
  SettingsStore store = Open();
  {
    // The limit is the old file's exact size. The batch shortens 520 to 20 but adds two whole
    // keys, so the new contents cannot fit.
    const FileSizeLimit full(old.size());
    {
      // The batch ends at the inner brace, while the limit still holds, so that is where its save
      // fails.
      const SettingsBatch purchase(store);
      store.SetInt("PLAYER_COIN", 20);
      store.SetInt("PLAYER_SKIN_UNLOCKED_4", 1);
      store.SetInt("PLAYER_CURSKIN", 4);
    }
    EXPECT_EQ(ReadBytes(FilePath()), old);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].find(FilePath().string() + " cannot be written (File too large)"), std::string::npos)
        << log_.Lines()[0];
    EXPECT_EQ(store.GetInt("PLAYER_CURSKIN"), 4) << "the game plays on from memory";
  }
  // The limit is lifted by now. One unrelated change writes the whole map, which carries the
  // values of the failed batch to disk as well.
  store.SetInt("PLAYER_CURLEVEL", 8);
  const SettingsMap saved = {
      {"PLAYER_COIN", 20}, {"PLAYER_CURLEVEL", 8}, {"PLAYER_CURSKIN", 4}, {"PLAYER_SKIN_UNLOCKED_4", 1}};
  EXPECT_EQ(ParseSettings(ReadBytes(FilePath())), saved);
  EXPECT_EQ(std::distance(fs::directory_iterator(data_.Path()), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

}  // namespace
}  // namespace pellora
