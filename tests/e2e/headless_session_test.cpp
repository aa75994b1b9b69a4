/*
 * Runs the real binary as a child process and checks what a caller can observe: exit status,
 * standard output, standard error and the files left behind. Most sessions go through the fixture,
 * which joins commands into a script, points the game at a folder of its own and parses the output
 * back into one answer per line, so answers are matched to commands by index. Tests of the data
 * folder's place or of the start-up failures call the runner directly, because the fixture would
 * add its own folder option. Status 1 stands for a start that failed, status 2 for options or an
 * environment the game cannot follow.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/quoted.h"
#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using nlohmann::json;
using testing::ProcessResult;
using testing::RunPellora;
using testing::TempFolder;

// Standard output holds nothing but answers, one JSON object per line.
std::vector<json> Answers(const ProcessResult& run) {
  std::vector<json> answers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // With exceptions off, a line that is not JSON becomes a discarded value, which is no object,
    // so the check below fails and prints the line. It is still pushed, so the size counts all
    // lines and the indexes stay in step.
    json answer = json::parse(line, nullptr, false);
    EXPECT_TRUE(answer.is_object() && answer.contains("ok")) << "not an answer: " << line;
    answers.push_back(std::move(answer));
  }
  return answers;
}

// Each command ends in a newline, the last one too; an empty list gives an empty input.
std::string Script(const std::vector<std::string>& lines) {
  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

// A fresh data folder for each run, so no test sees another's progress.
class HeadlessSessionTest : public ::testing::Test {
 protected:
  // Passing arguments replaces the default, so a caller must name --headless again. The folder is
  // not created here: tests that need a file in it beforehand create it themselves.
  ProcessResult Play(const std::vector<std::string>& script, std::vector<std::string> arguments = {"--headless"}) {
    arguments.insert(arguments.end(), {"--data-dir", DataDir().string()});
    return RunPellora(arguments, Script(script));
  }
  // The state once the splash has loaded the game scene beneath it: the ad network starts in
  // half a second and the splash loads the game one second later.
  json StateAfterBoot(std::vector<std::string> arguments = {"--headless"}) {
    // The two seconds leave a margin over the 0.5 + 1 = 1.5 seconds the boot takes.
    const ProcessResult run = Play({R"({"cmd":"advance","seconds":2})", R"({"cmd":"state"})"}, std::move(arguments));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> answers = Answers(run);
    // ADD_FAILURE and a return, because gtest's ASSERT macros work only in functions that return
    // void.
    if (answers.size() != 2) {
      ADD_FAILURE() << run.out << run.err;
      return json::object();
    }
    return answers[1]["state"];
  }
  // One level below the temporary folder, which leaves room beside it for a test's own resources,
  // script or blocking file.
  std::filesystem::path DataDir() const { return data_.Path() / "Data"; }

  TempFolder data_;
};

TEST_F(HeadlessSessionTest, WrongLinesAreAnsweredWithErrorsAndTheSessionGoesOn) {
  const ProcessResult run = Play({
      "nonsense",
      R"({"cmd":"advance","frames":"x"})",
      R"({"cmd":"jump"})",
      R"({"cmd":"click","name":"btn_NoSuchButton"})",
      R"({"cmd":"advance","frames":2})",
      R"({"cmd":"swipe","direction":"Up"})",
      R"({"cmd":"quit"})",
      R"({"cmd":"advance","frames":1})",
  });
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<json> answers = Answers(run);
  // Eight lines, seven answers: quit ends the session, so the advance after it is neither run nor
  // answered.
  ASSERT_EQ(answers.size(), 7u) << run.out;
  // The first four fail in different ways: not JSON, a wrong type, an unknown command, a button
  // that does not exist.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(answers[i]["ok"], false) << answers[i];
    EXPECT_TRUE(answers[i]["error"].is_string() && !answers[i]["error"].get<std::string>().empty()) << answers[i];
  }
  // Frame 2 shows that the four refused lines ran no frame. The time is taken from the answer
  // itself, so its value is left open, while the comparison still demands exactly these three
  // keys.
  EXPECT_EQ(answers[4], (json{{"ok", true}, {"frame", 2}, {"time", answers[4]["time"]}}));
  // The swipe runs frames of its own: 2 + 3 = 5.
  EXPECT_EQ(answers[5]["frame"], 5);
  EXPECT_EQ(answers[6], (json{{"ok", true}}));
}

TEST_F(HeadlessSessionTest, TheFirstFramesShowLevelOneFramedByTheCamera) {
  const json state = StateAfterBoot();
  // Two seconds at the default 60 frames a second.
  EXPECT_EQ(state["frame"], 120);
  EXPECT_EQ(state["CurLevel"], 1);
  EXPECT_EQ(state["levelId"], 1);
  EXPECT_EQ(state["loadedTemplate"], "Levels/Level_1");
  EXPECT_EQ(state["isTap"], false);
  const std::vector<std::string> log = state["log"];
  EXPECT_EQ(std::count(log.begin(), log.end(), ">>>>>>>>>>>>Game Start"), 1) << state["log"];

  // ASSERT, because without a ball or a hole the extent below would keep its starting values of
  // 1e9 and -1e9 and the camera checks would mean nothing.
  ASSERT_FALSE(state["balls"].empty());
  ASSERT_FALSE(state["holes"].empty());
  int players = 0;
  // The board's extent, from what stands on it.
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  // Only x and z count: the board lies flat, and index 1 is the height.
  const auto extend = [&](const json& position) {
    minX = std::min(minX, position[0].get<float>());
    maxX = std::max(maxX, position[0].get<float>());
    minZ = std::min(minZ, position[2].get<float>());
    maxZ = std::max(maxZ, position[2].get<float>());
  };
  for (const json& ball : state["balls"]) {
    EXPECT_TRUE(ball["name"].is_string()) << ball;
    EXPECT_EQ(ball["mState"], "Idle") << ball;
    ASSERT_EQ(ball["position"].size(), 3u) << ball;
    players += ball["isPlayer"].get<bool>() ? 1 : 0;
    extend(ball["position"]);
  }
  EXPECT_EQ(players, 1) << state["balls"];
  for (const json& hole : state["holes"]) {
    EXPECT_TRUE(hole["name"].is_string()) << hole;
    EXPECT_EQ(hole["hasBall"], false) << hole;
    ASSERT_EQ(hole["position"].size(), 3u) << hole;
    extend(hole["position"]);
  }

  // Framed: right above the board, high enough to see all of it.
  const json& camera = state["camera"];
  ASSERT_TRUE(camera.is_object()) << state;
  const std::vector<float> at = camera["position"];
  EXPECT_FLOAT_EQ(at[1], 3.0f);
  EXPECT_GE(at[0], minX - 1.0f);
  EXPECT_LE(at[0], maxX + 1.0f);
  EXPECT_GE(at[2], minZ - 1.0f);
  EXPECT_LE(at[2], maxZ + 1.0f);
  // An orthographic size is half the height of the view, so it must reach half the board's depth:
  // a depth of 6 needs at least 3, while a depth of 3 needs only 1.5 and the floor of 2 applies.
  EXPECT_GE(camera["orthographicSize"].get<float>(), std::max(2.0f, (maxZ - minZ) * 0.5f));
}

TEST_F(HeadlessSessionTest, TheLogInADumpIsWhatCameSinceTheLastDump) {
  const std::vector<json> answers =
      Answers(Play({R"({"cmd":"advance","frames":1})", R"({"cmd":"state"})", R"({"cmd":"state"})"}));
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_FALSE(answers[1]["state"]["log"].empty());
  // No frame runs between the two dumps, so nothing new can be logged. The field must still be
  // there as an empty array, not null.
  EXPECT_EQ(answers[2]["state"]["log"], json::array());
}

// The stored number, the level in play and the template loaded for it are checked apart, since a
// board could be built for a level other than the stored one.
TEST_F(HeadlessSessionTest, ProgressComesFromTheDataFolder) {
  std::filesystem::create_directories(DataDir());
  testing::WriteBytes(DataDir() / "settings.json", R"({"PLAYER_CURLEVEL": 2})");
  const json state = StateAfterBoot();
  EXPECT_EQ(state["CurLevel"], 2);
  EXPECT_EQ(state["levelId"], 2);
  EXPECT_EQ(state["loadedTemplate"], "Levels/Level_2");
}

TEST_F(HeadlessSessionTest, TheDataFolderIsMadeWhereTheEnvironmentSays) {
  struct Case {
    testing::EnvironmentChanges environment;
    std::filesystem::path expected;
  };
  const std::filesystem::path root = data_.Path();
  // An absolute XDG_DATA_HOME wins over HOME; without one, or with a relative one, the folder goes
  // under HOME. The last case has a home of its own, or the folder left by the case before it
  // would let it pass.
  for (const Case& c : {Case{{{"XDG_DATA_HOME", (root / "xdg").string()}, {"HOME", (root / "home").string()}},
                             root / "xdg" / "pellora" / "Data"},
                        Case{{{"XDG_DATA_HOME", std::nullopt}, {"HOME", (root / "home").string()}},
                             root / "home" / ".local" / "share" / "pellora" / "Data"},
                        Case{{{"XDG_DATA_HOME", "relative/is/ignored"}, {"HOME", (root / "home2").string()}},
                             root / "home2" / ".local" / "share" / "pellora" / "Data"}}) {
    // Not through Play, whose --data-dir would settle the folder before the environment is asked.
    const ProcessResult run = RunPellora({"--headless"}, R"({"cmd":"quit"})", c.environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
  }
  // With neither variable there is no place to fall back to, so the game refuses to start and
  // names the option that helps.
  const ProcessResult nowhere =
      RunPellora({"--headless"}, "", {{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}});
  EXPECT_EQ(nowhere.exitCode, 2);
  EXPECT_NE(nowhere.err.find("pass --data-dir"), std::string::npos) << nowhere.err;
}

TEST_F(HeadlessSessionTest, VerboseEchoesTheLogToStandardErrorOnly) {
  const ProcessResult run = Play({R"({"cmd":"advance","seconds":2})"}, {"--headless", "--verbose"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find(">>>>>>>>>>>>Game Start\n"), std::string::npos) << run.err;
  // Answers fails on any line that is no answer, so one entry here means no log line slipped into
  // standard output.
  ASSERT_EQ(Answers(run).size(), 1u) << run.out;
}

TEST_F(HeadlessSessionTest, HostOptionsShapeTheFramesAndTheScreen) {
  const std::vector<json> answers =
      Answers(Play({R"({"cmd":"advance","seconds":1})", R"({"cmd":"press","at":[500,10]})"},
                   {"--headless", "--frame-rate", "30", "--screen=400x300"}));
  ASSERT_EQ(answers.size(), 2u);
  // One second at 30 frames a second is 30 frames. The run also covers both ways to give a value,
  // after a space and after an equals sign.
  EXPECT_EQ(answers[0]["frame"], 30);
  // A thirtieth has no exact binary form, hence the tolerance.
  EXPECT_NEAR(answers[0]["time"].get<double>(), 1.0, 1e-5);
  // Only x is off: 500 lies beyond the width of 400, while 10 is within the height of 300.
  EXPECT_EQ(answers[1]["error"], "press: [500,10] is off the 400 x 300 screen");
}

TEST_F(HeadlessSessionTest, TheSeedDecidesTheRandomLevelPastTheLast) {
  std::filesystem::create_directories(DataDir());
  testing::WriteBytes(DataDir() / "settings.json", R"({"PLAYER_CURLEVEL": 51})");
  // Every one of the fifty level numbers must exist for any draw to load.
  const std::filesystem::path resources = data_.Path() / "resources";
  std::filesystem::create_directories(resources);
  // Everything but the levels comes from the shipped resources; the levels are written below, all
  // with the same tiny board of a tile, the player's ball and a hole.
  for (const char* folder : {"Scenes", "Board", "Materials", "PlayerModels", "SkinTextures"}) {
    std::filesystem::copy(std::filesystem::path(PELLORA_RESOURCE_DIR) / folder, resources / folder,
                          std::filesystem::copy_options::recursive);
  }
  std::filesystem::create_directories(resources / "Levels");
  for (int n = 1; n <= 50; ++n) {
    testing::WriteBytes(resources / "Levels" / ("Level_" + std::to_string(n) + ".json"),
                        R"({"components": [{"type": "Level"}], "children": [{"template": "Board/Tile_Straight"},
                            {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
                            {"template": "Board/Hole"}]})");
  }
  std::set<int> picked;
  for (const char* seed : {"1", "2", "3", "4"}) {
    const std::vector<std::string> arguments = {"--headless", "--seed", seed, "--resources", resources.string()};
    const int first = StateAfterBoot(arguments)["levelId"];
    // A second process with the same seed must draw the same level. Both runs use the same data
    // folder, so the seed is what is given anew.
    EXPECT_EQ(StateAfterBoot(arguments)["levelId"], first) << "seed " << seed;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 50);
    picked.insert(first);
  }
  // Without this a game that ignored the seed and always chose one level would pass the checks
  // above. Two different levels among four seeds are enough, as some seeds may share one.
  EXPECT_GT(picked.size(), 1u);
}

TEST_F(HeadlessSessionTest, WhatStopsTheGameFromStartingIsNamedWithStatusOne) {
  const std::filesystem::path emptyResources = data_.Path() / "empty";
  // The folder must exist: a missing one is refused earlier, as a bad option with status 2, and
  // the scene would never be tried.
  std::filesystem::create_directories(emptyResources);
  const ProcessResult noScene = Play({}, {"--headless", "--resources", emptyResources.string()});
  EXPECT_EQ(noScene.exitCode, 1);
  EXPECT_NE(noScene.err.find("scene 0 did not start: Scene 0 could not be built"), std::string::npos) << noScene.err;

  // A plain file already stands at the path, so no folder can be made there.
  const std::filesystem::path blocked = data_.Path() / "file";
  testing::WriteBytes(blocked, "");
  const ProcessResult noFolder = RunPellora({"--headless", "--data-dir", blocked.string()}, "");
  EXPECT_EQ(noFolder.exitCode, 1);
  EXPECT_NE(noFolder.err.find("cannot create the data folder " + blocked.string()), std::string::npos) << noFolder.err;
}

// Run with no room for any file (ulimit -f 0): the first save fails like a full disk, and the
// game plays on and says so, where the signal the kernel sends would have killed it.
TEST_F(HeadlessSessionTest, ASaveBeyondTheFileSizeLimitIsAWriteErrorAndTheGamePlaysOn) {
  // The script is written before the fork, while this process can still write files; the child
  // then reads it as its standard input.
  const std::filesystem::path script = data_.Path() / "script";
  testing::WriteBytes(script, Script({R"({"cmd":"advance","seconds":2})", R"({"cmd":"state"})"}));
  // Made beforehand, so that the save itself is what fails.
  std::filesystem::create_directories(DataDir());
  int pipeEnds[2] = {-1, -1};
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The limit is set in the child alone and survives the exec, so the game runs under it and the
  // test process keeps its own. Should the exec fail, _exit(127) ends the child without running
  // the test program's exit handlers, and the status check below reports it.
  if (pid == 0) {
    // A pipe is no file, so the answers still get out.
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    const int in = ::open(script.c_str(), O_RDONLY);
    ::dup2(in, STDIN_FILENO);
    ::execl(PELLORA_BINARY, PELLORA_BINARY, "--headless", "--data-dir", DataDir().c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  std::string out;
  char buffer[4096];
  // Reads until end of file, which comes once all write ends are closed; that is why the parent
  // closed its own copy first, or this loop would wait for ever.
  for (ssize_t n = 0; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after reading: a child with more output than the pipe holds would block on its
  // write and never exit.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // The default action of SIGXFSZ, the signal for passing the limit, ends the process; that would
  // show here as an end by signal, not as an exit status.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ProcessResult run;
  run.out = out;
  const std::vector<json> answers = Answers(run);
  ASSERT_EQ(answers.size(), 2u) << out;
  // Dumped to one string, so the message is found wherever it stands within a log entry.
  const std::string log = answers[1]["state"]["log"].dump();
  EXPECT_NE(log.find("settings.json cannot be written"), std::string::npos) << log;
  // The failed save must not leave an empty or partial file under the real name.
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "settings.json"));
}

TEST(CommandLineTest, RefusesWhatItCannotFollowWithStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The rates 0.99 and 1000.5 sit just outside the range at either end, and nan needs its own case
  // because it compares false with both bounds. A screen of 0x10 has the right form but a width of
  // 0.
  for (const Case& c :
       {Case{{"--bogus"}, "unknown option \"--bogus\""}, Case{{"level1"}, "unknown option \"level1\""},
        Case{{"--headless=yes"}, "--headless takes no value"}, Case{{"--data-dir"}, "--data-dir needs a value"},
        Case{{"--seed", "x"}, "--seed: expected a whole number"},
        Case{{"--seed", "-1"}, "--seed: expected a whole number"},
        Case{{"--frame-rate", "0"}, "--frame-rate: expected frames per second"},
        Case{{"--frame-rate", "fast"}, "--frame-rate: expected frames per second"},
        // Each frame runs every fixed step it holds: one frame of 1e-10 frames a second never ends.
        Case{{"--frame-rate", "1e-10"}, "--frame-rate: expected frames per second from 1 to 1000"},
        Case{{"--frame-rate", "1e-320"}, "--frame-rate: expected frames per second from 1 to 1000"},
        Case{{"--frame-rate", "0.99"}, "--frame-rate: expected frames per second from 1 to 1000"},
        Case{{"--frame-rate", "1000.5"}, "--frame-rate: expected frames per second from 1 to 1000"},
        Case{{"--frame-rate", "nan"}, "--frame-rate: expected frames per second from 1 to 1000"},
        Case{{"--frame-rate", "inf"}, "--frame-rate: expected frames per second from 1 to 1000"},
        Case{{"--ad-seconds", "1e300"}, "--ad-seconds: expected seconds from 0 to 3600"},
        Case{{"--ad-fill-rate", "-0.1"}, "--ad-fill-rate: expected a number from 0 to 1"},
        Case{{"--scene", "4"}, "--scene: expected a scene number from 0 to 3"},
        // A long value comes back cut, not whole.
        Case{{"--seed", std::string(100000, '7')}, "got \"" + std::string(kQuotedBytes, '7') + "\"..."},
        Case{{"--screen", "1080"}, "--screen: expected WIDTHxHEIGHT"},
        Case{{"--screen", "0x10"}, "--screen: expected WIDTHxHEIGHT"},
        Case{{"--resources", "/nonexistent/pellora"}, "--resources: no such folder"}}) {
    // The cases carry neither --headless nor a data folder, so the refusal has to come before a
    // game is started.
    const ProcessResult run = RunPellora(c.arguments, "");
    EXPECT_EQ(run.exitCode, 2) << c.arguments[0];
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err.substr(0, 500);
    // Holds the case of 100000 sevens to a short message: the value is quoted up to kQuotedBytes,
    // not echoed whole.
    EXPECT_LT(run.err.size(), 1000u) << c.arguments[0];
    EXPECT_EQ(run.out, "") << c.arguments[0];
  }
}

TEST(CommandLineTest, HelpListsTheOptionsAndTheControls) {
  // Help goes to standard output with status 0, unlike the refusals above, and needs no other
  // option. The texts are looked up as parts, so the layout may change freely.
  const ProcessResult run = RunPellora({"--help"}, "");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option :
       {"--headless", "--data-dir", "--resources", "--seed", "--frame-rate", "--verbose", "--help"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
  for (const char* control : {"Controls", "swipe with the mouse", "arrow keys", "W A S D", "Escape", "screenshot"}) {
    EXPECT_NE(run.out.find(control), std::string::npos) << control;
  }
}

}  // namespace
}  // namespace pellora
