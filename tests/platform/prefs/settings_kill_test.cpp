#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/random.h"
#include "platform/prefs/settings_file.h"
#include "platform/prefs/settings_format.h"
#include "platform/prefs/settings_store.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

// Write number n stores n under key n % kKeyCount, so the state after any whole number of writes
// is known exactly from the highest value present: a torn, mixed or lost write cannot pass.
constexpr int kKeyCount = 64;

std::string KeyOf(int write) {
  const int slot = write % kKeyCount;
  return std::string("PLAYER_SKIN_UNLOCKED_") + (slot < 10 ? "0" : "") + std::to_string(slot);
}

SettingsMap StateAfter(int writes) {
  SettingsMap state;
  for (int write = 1; write <= writes; ++write) state[KeyOf(write)] = write;
  return state;
}

int LastWrite(const SettingsMap& state) {
  int last = 0;
  for (const auto& [key, value] : state) last = std::max(last, value);
  return last;
}

// The child: carries on from what is stored, tells the parent once it has written, then writes
// until it is killed. It never returns into the test framework.
[[noreturn]] void WriteUntilKilled(const fs::path& folder, int readyFd) {
  try {
    Log log;
    SettingsStore store(std::make_unique<SettingsFile>(folder), log);
    SettingsMap state;
    for (int slot = 0; slot < kKeyCount; ++slot) {
      if (store.HasKey(KeyOf(slot))) state[KeyOf(slot)] = store.GetInt(KeyOf(slot));
    }
    int write = LastWrite(state) + 1;
    store.SetInt(KeyOf(write), write);
    const char ready = 1;
    if (::write(readyFd, &ready, 1) != 1) ::_exit(3);
    for (;;) {
      ++write;
      store.SetInt(KeyOf(write), write);
      if (!log.Lines().empty()) ::_exit(2);
    }
  } catch (...) {
    ::_exit(1);
  }
}

TEST(SettingsKillTest, AKillAtAnyInstantLeavesTheOldOrTheNewValueOfEveryKey) {
  testing::TempFolder data;
  const fs::path file = data.Path() / SettingsFile::kFileName;
  Random random(20240611);
  int lastWrite = 0;

  for (int round = 0; round < 25; ++round) {
    int ready[2] = {-1, -1};
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      WriteUntilKilled(data.Path(), ready[1]);
    }
    ::close(ready[1]);
    char signal = 0;
    const ssize_t signalled = ::read(ready[0], &signal, 1);
    ::close(ready[0]);
    if (signalled == 1) std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer stopped on its own, status " << status;

    std::string fault;
    const std::optional<SettingsMap> state = ParseSettings(testing::ReadBytes(file), &fault);
    ASSERT_TRUE(state.has_value()) << "round " << round << ": " << fault;
    const int written = LastWrite(*state);
    ASSERT_EQ(*state, StateAfter(written)) << "round " << round;
    // The writer reported its first write before the kill; no earlier round's writes are lost.
    ASSERT_GT(written, lastWrite) << "round " << round;
    lastWrite = written;
  }

  Log log;
  const SettingsStore reopened(std::make_unique<SettingsFile>(data.Path()), log);
  EXPECT_EQ(reopened.GetInt(KeyOf(lastWrite)), lastWrite);
  EXPECT_TRUE(log.Lines().empty());
  // Nothing moved aside, and no temporary file of a killed save is left lying around.
  std::vector<fs::path> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(data.Path())) left.push_back(entry.path());
  EXPECT_EQ(left, std::vector<fs::path>{file});
}

}  // namespace
}  // namespace pellora
