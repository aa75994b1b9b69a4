#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/settings_file.h"
#include "platform/prefs/settings_format.h"
#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

extern char** environ;

namespace pellora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::chrono::microseconds;

constexpr int Kills = 30;
constexpr int SkinCount = 6;
constexpr int VideosPerRun = 3;

// What a restart of the game reads from the store.
struct Progress {
  int level = 1;
  int coin = 0;
  int skin = 1;
  std::set<int> unlocked{1};
  bool operator==(const Progress&) const = default;
};

std::string Describe(const Progress& p) {
  std::string skins;
  for (const int id : p.unlocked) {
    if (!skins.empty()) skins += ',';
    skins += std::to_string(id);
  }
  return "level " + std::to_string(p.level) + ", " + std::to_string(p.coin) + " coins, skin " + std::to_string(p.skin) +
         " of {" + skins + "}";
}

// What one run does to the progress, in order; each step reaches the store whole or not at all.
enum class Step { Video, Unlock, Win };

std::vector<Step> RunSteps() {
  std::vector<Step> steps(VideosPerRun, Step::Video);
  steps.push_back(Step::Unlock);
  steps.push_back(Step::Win);
  return steps;
}

// Every state a step can lead to: an unlock may draw any locked skin, and selects it.
std::vector<Progress> After(const Progress& from, Step step) {
  Progress next = from;
  if (step == Step::Video) next.coin += 200;
  if (step == Step::Win) {
    next.coin += 20;
    next.level += 1;
  }
  if (step != Step::Unlock) return {next};
  std::vector<Progress> drawn;
  for (int id = 1; id <= SkinCount && from.coin >= 500; ++id) {
    if (from.unlocked.count(id) != 0) continue;
    Progress bought = from;
    bought.coin -= 500;
    bought.unlocked.insert(id);
    bought.skin = id;
    drawn.push_back(bought);
  }
  return drawn.empty() ? std::vector<Progress>{from} : drawn;
}

// The states a run that starts from `from` passes through, the first and the last included.
std::vector<Progress> StatesThatExisted(const Progress& from) {
  std::vector<Progress> all{from};
  std::vector<Progress> reached{from};
  for (const Step step : RunSteps()) {
    std::vector<Progress> next;
    for (const Progress& state : reached) {
      for (const Progress& after : After(state, step)) next.push_back(after);
    }
    all.insert(all.end(), next.begin(), next.end());
    reached = next;
  }
  return all;
}

// From the first scene, so that the ad service runs: three videos watched in the skin panel, a
// skin bought, then the shipped level's shortest solution, and quit.
std::string RunScript(int level) {
  std::string script = R"({"cmd":"ad-network","fillRate":1,"fillDelay":0.2,"adSeconds":0.2})"
                       "\n"
                       R"({"cmd":"advance","seconds":2})"
                       "\n"
                       R"({"cmd":"sample-ad","action":"close"})"
                       "\n"
                       R"({"cmd":"advance","seconds":2})"
                       "\n"
                       R"({"cmd":"click","name":"btn_Skin"})"
                       "\n";
  for (int i = 0; i < VideosPerRun; ++i) {
    script += R"({"cmd":"click","name":"btn_WatchAd"})"
              "\n"
              R"({"cmd":"advance","frames":2})"
              "\n"
              R"({"cmd":"sample-ad","action":"watch"})"
              "\n"
              R"({"cmd":"advance","seconds":1})"
              "\n";
  }
  script += R"({"cmd":"click","name":"btn_UnlockRandom"})"
            "\n"
            R"({"cmd":"advance","frames":2})"
            "\n"
            R"({"cmd":"click","name":"btn_Return"})"
            "\n";
  std::ifstream in(fs::path(PELLORA_RESOURCE_DIR) / "Levels" / ("Level_" + std::to_string(level) + ".json"));
  const json levelJson = json::parse(in);
  for (const json& component : levelJson["components"]) {
    if (component.value("type", "") != "Level") continue;
    for (const json& dir : component["hintDir"]) {
      script += R"({"cmd":"swipe","direction":)" + dir.dump() +
                "}\n"
                R"({"cmd":"advance","seconds":2})"
                "\n";
    }
  }
  // Every third level's win waits behind an interstitial until it is closed.
  return script + R"({"cmd":"sample-ad","action":"close"})"
                  "\n"
                  R"({"cmd":"advance","seconds":1})"
                  "\n"
                  R"({"cmd":"state"})"
                  "\n"
                  R"({"cmd":"quit"})"
                  "\n";
}

// When to kill: `delay` after the start, or after the game has saved `afterSaves` times.
struct KillPlan {
  microseconds delay{0};
  int afterSaves = 0;
};

struct RunOutcome {
  bool killed = false;
  int saves = 0;
  microseconds runTime{0};
  // For a run that ended by itself: the rewards its ad network reported, from its last state.
  int rewardsEarned = 0;
};

// Saves of the store seen since the last call: each ends in a rename onto the settings file.
int NewSaves(int watch) {
  alignas(inotify_event) char buffer[4096] = {};
  int saves = 0;
  for (;;) {
    const ssize_t length = ::read(watch, buffer, sizeof buffer);
    if (length <= 0) return saves;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && std::string(event->name) == SettingsFile::kFileName) ++saves;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

// Runs the game on `script` and kills it with SIGKILL as `plan` says, unless it ended first.
RunOutcome RunAndKill(const std::vector<std::string>& arguments, const fs::path& dataDir, const std::string& script,
                      const KillPlan& plan) {
  testing::TempFolder folder;
  const fs::path in = folder.Path() / "stdin";
  const fs::path out = folder.Path() / "stdout";
  testing::WriteBytes(in, script);
  std::vector<std::string> argv{PELLORA_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || ::inotify_add_watch(watch, dataDir.c_str(), IN_MOVED_TO) < 0) {
    if (watch >= 0) ::close(watch);
    throw std::runtime_error("cannot watch " + dataDir.string());
  }
  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ::close(watch);
    throw std::runtime_error("cannot start " + argv[0]);
  }

  RunOutcome outcome;
  std::optional<std::chrono::steady_clock::time_point> killAt;
  if (plan.afterSaves == 0) killAt = start + plan.delay;
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    outcome.saves += NewSaves(watch);
    const auto now = std::chrono::steady_clock::now();
    if (!killAt && outcome.saves >= plan.afterSaves) killAt = now + plan.delay;
    if (killAt && now >= *killAt) {
      ::kill(pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    if (killAt) {
      std::this_thread::sleep_for(microseconds(20));
    } else {
      pollfd wait{watch, POLLIN, 0};
      ::poll(&wait, 1, 1);
    }
  }
  outcome.runTime = std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
  outcome.saves += NewSaves(watch);
  ::close(watch);
  outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (outcome.killed) return outcome;
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    throw std::runtime_error("the game ended with status " + std::to_string(status));
  }
  const std::string answers = testing::ReadBytes(out);
  const std::size_t last = answers.rfind("{\"ok\":true,\"state\"");
  if (last == std::string::npos) throw std::runtime_error("the run dumped no state");
  const json state = json::parse(answers.substr(last, answers.find('\n', last) - last))["state"];
  outcome.rewardsEarned = state["ads"]["network"]["rewardsReported"].get<int>();
  return outcome;
}

Progress Restart(const fs::path& dataDir) {
  const testing::ProcessResult run =
      testing::RunPellora({"--headless", "--scene", "1", "--data-dir", dataDir.string()}, R"({"cmd":"state"})"
                                                                                          "\n");
  if (run.exitCode != 0) throw std::runtime_error("restart failed: " + run.err);
  const json state = json::parse(run.out.substr(0, run.out.find('\n')))["state"];
  Progress progress{state["CurLevel"].get<int>(), state["Coin"].get<int>(), state["CurSkinID"].get<int>(), {}};
  for (const json& id : state["unlockedSkins"]) progress.unlocked.insert(id.get<int>());
  return progress;
}

// Once every skin is bought they are locked again, so that later runs buy too.
Progress Relock(const fs::path& file, Progress progress) {
  SettingsMap values = ParseSettings(testing::ReadBytes(file)).value();
  std::erase_if(values, [](const auto& entry) { return entry.first.starts_with("PLAYER_SKIN_UNLOCKED_"); });
  values["PLAYER_CURSKIN"] = 1;
  testing::WriteBytes(file, FormatSettings(values));
  progress.unlocked = {1};
  progress.skin = 1;
  return progress;
}

// The game, killed while it earns coins, buys skins and wins levels: each restart finds the store
// whole, in a state the run passed through. Coins paid for a skin or paid for a win never reach
// the store without what they bought, so no kill ends in coins lost or paid twice. A third of the
// kills fall at random instants of a whole run, the rest shortly after a given save of the store,
// where a change that spans several keys would be torn.
TEST(KillTest, AGameKilledWhileBuyingAndWinningKeepsAStateThatExisted) {
  testing::TempFolder data;
  const fs::path dataDir = data.Path() / "Data";
  const fs::path file = dataDir / SettingsFile::kFileName;
  fs::create_directories(dataDir);
  const std::vector<std::string> arguments{"--headless", "--data-dir", dataDir.string()};

  const RunOutcome whole = RunAndKill(arguments, dataDir, RunScript(1), {microseconds(0), INT_MAX});
  Progress before = Restart(dataDir);
  ASSERT_FALSE(whole.killed);
  ASSERT_GT(whole.saves, 0) << "no save of the store was seen";
  ASSERT_EQ(before.level, 2) << "a run that is not killed wins its level: " << Describe(before);
  ASSERT_EQ(whole.rewardsEarned, VideosPerRun);
  ASSERT_EQ(before.coin, 200 * whole.rewardsEarned - 500 + 20)
      << "coins against the rewards earned: " << Describe(before);
  ASSERT_EQ(before.unlocked.size(), 2u) << Describe(before);

  std::mt19937 random(20261223);
  std::uniform_int_distribution<std::int64_t> instant(0, whole.runTime.count() * 5 / 4);
  std::uniform_int_distribution<std::int64_t> shortly(0, 1000);
  int killed = 0;
  int afterSave = 0;
  for (int i = 0; i < Kills; ++i) {
    // Each save in turn, so that every step of the run is cut short. Every fifth run is left to
    // end, so that later runs start from a won level however slow the machine is.
    const KillPlan plan = i % 5 == 4   ? KillPlan{microseconds(0), INT_MAX}
                          : i % 3 == 0 ? KillPlan{microseconds(instant(random)), 0}
                                       : KillPlan{microseconds(shortly(random)), 1 + afterSave++ % whole.saves};
    const RunOutcome run = RunAndKill(arguments, dataDir, RunScript(before.level), plan);
    killed += run.killed ? 1 : 0;
    const std::string when =
        plan.afterSaves == INT_MAX
            ? "run " + std::to_string(i) + " (left to end)"
            : "kill " + std::to_string(i) + " (" + std::to_string(plan.delay.count()) + " us after " +
                  (plan.afterSaves == 0 ? "the start" : "save " + std::to_string(plan.afterSaves)) + ")";

    std::string fault;
    ASSERT_TRUE(ParseSettings(testing::ReadBytes(file), &fault).has_value())
        << when << " left a damaged store: " << fault;
    const Progress after = Restart(dataDir);
    const std::vector<Progress> existed = StatesThatExisted(before);
    ASSERT_TRUE(std::find(existed.begin(), existed.end(), after) != existed.end())
        << when << ": from " << Describe(before) << " to " << Describe(after);
    if (!run.killed) {
      const int bought = static_cast<int>(after.unlocked.size() - before.unlocked.size());
      const int wins = after.level - before.level;
      EXPECT_EQ(after.coin - before.coin, 200 * run.rewardsEarned + 20 * wins - 500 * bought)
          << when << ": coins against the rewards earned, from " << Describe(before) << " to " << Describe(after);
    }
    before = after.unlocked.size() == SkinCount ? Relock(file, after) : after;
  }
  EXPECT_GT(killed, 0) << "no run was killed before it ended";
  EXPECT_GT(before.level, 2) << "no run won its level";
  ::testing::Test::RecordProperty("killed", killed);
  ::testing::Test::RecordProperty("reached", Describe(before));
}

}  // namespace
}  // namespace pellora
