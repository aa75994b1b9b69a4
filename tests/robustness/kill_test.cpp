#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/settings_format.h"
#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

extern char** environ;

namespace pellora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int Kills = 30;

struct Progress {
  int level = 1;
  int coin = 0;
  bool operator==(const Progress&) const = default;
};

std::string Describe(const Progress& p) {
  return "level " + std::to_string(p.level) + ", " + std::to_string(p.coin) + " coins";
}

// The shipped level's shortest solution, as automation lines that win it and quit.
std::string WinningScript(int level) {
  const int shipped = level > 50 ? 1 : level;
  std::ifstream in(fs::path(PELLORA_RESOURCE_DIR) / "Levels" / ("Level_" + std::to_string(shipped) + ".json"));
  const json levelJson = json::parse(in);
  std::string script = R"({"cmd":"advance","frames":5})" "\n";
  for (const json& component : levelJson["components"]) {
    if (component.value("type", "") != "Level") continue;
    for (const json& dir : component["hintDir"]) {
      script += R"({"cmd":"swipe","direction":)" + dir.dump() + "}\n" R"({"cmd":"advance","seconds":2})" "\n";
    }
  }
  return script + R"({"cmd":"quit"})" "\n";
}

// Runs the game on `script` and kills it with SIGKILL once `delay` has passed, unless it ended
// first. True when it was killed.
bool RunAndKill(const std::vector<std::string>& arguments, const std::string& script, std::chrono::microseconds delay) {
  testing::TempFolder folder;
  const fs::path in = folder.Path() / "stdin";
  testing::WriteBytes(in, script);
  std::vector<std::string> argv{PELLORA_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

  const auto deadline = std::chrono::steady_clock::now() + delay;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  ::kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// What a fresh start of the game reads from the store.
Progress Restart(const fs::path& dataDir) {
  const testing::ProcessResult run = testing::RunPellora(
      {"--headless", "--scene", "1", "--data-dir", dataDir.string()}, R"({"cmd":"state"})" "\n");
  if (run.exitCode != 0) throw std::runtime_error("restart failed: " + run.err);
  const json state = json::parse(run.out.substr(0, run.out.find('\n')))["state"];
  return {state["CurLevel"].get<int>(), state["Coin"].get<int>()};
}

// The game, killed at random instants while it wins one level after another: each restart
// finds the store whole, holding the state before the win, the coins paid but the level not
// yet moved on, or the state after it. The first kill times are spread over a whole run.
TEST(KillTest, AGameKilledWhileWinningKeepsAStateThatExisted) {
  testing::TempFolder data;
  const fs::path dataDir = data.Path() / "Data";
  fs::create_directories(dataDir);
  const std::vector<std::string> arguments{"--headless", "--scene", "1", "--data-dir", dataDir.string()};

  const auto start = std::chrono::steady_clock::now();
  RunAndKill(arguments, WinningScript(1), std::chrono::seconds(30));
  const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  Progress before{2, 20};
  ASSERT_EQ(Restart(dataDir), before) << "a run that is not killed wins the level";

  std::mt19937 random(20261223);
  std::uniform_int_distribution<std::int64_t> instant(0, runTime.count() * 5 / 4);
  int killed = 0;
  for (int i = 0; i < Kills; ++i) {
    const std::chrono::microseconds delay(instant(random));
    killed += RunAndKill(arguments, WinningScript(before.level), delay) ? 1 : 0;

    const fs::path file = dataDir / "settings.json";
    std::string fault;
    ASSERT_TRUE(ParseSettings(testing::ReadBytes(file), &fault).has_value())
        << "kill " << i << " after " << delay.count() << " us left a damaged store: " << fault;
    const Progress after = Restart(dataDir);
    const Progress paid{before.level, before.coin + 20};
    const Progress won{before.level + 1, before.coin + 20};
    ASSERT_TRUE(after == before || after == paid || after == won)
        << "kill " << i << " after " << delay.count() << " us: from " << Describe(before) << " to " << Describe(after);
    before = after;
  }
  EXPECT_GT(killed, 0) << "no run was killed before it ended";
  EXPECT_GT(before.level, 2) << "no run won its level";
  ::testing::Test::RecordProperty("killed", killed);
  ::testing::Test::RecordProperty("reached", Describe(before));
}

}  // namespace
}  // namespace pellora
