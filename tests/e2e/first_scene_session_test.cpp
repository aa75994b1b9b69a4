/*
 * Plays two short sessions against the real binary, from the splash to a level's outcome, and
 * checks the level and coins in the state it reports. One helper writes the settings, feeds the
 * commands in as standard input and parses the answers; since it puts an ad command in front, the
 * answer to command i has index i + 1. Both tests begin with the same three commands past the
 * splash, so the answers to their own commands start at index 4.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using nlohmann::json;

// Runs the game from its first scene, with ads that fill quickly and last a second.
std::vector<json> PlayFromTheSplash(const std::string& settings, const std::vector<std::string>& commands) {
  testing::TempFolder data;
  const std::filesystem::path dataDir = data.Path() / "Data";
  std::filesystem::create_directories(dataDir);
  testing::WriteBytes(dataDir / "settings.json", settings);
  // Goes first so that the ad settings are given before any advance moves the clock; its answer
  // takes index 0.
  std::string script = R"({"cmd":"ad-network","fillRate":1,"fillDelay":0.2,"adSeconds":1})"
                       "\n";
  for (const std::string& command : commands) script += command + "\n";
  const testing::ProcessResult run = testing::RunPellora({"--headless", "--data-dir", dataDir.string()}, script);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> answers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  // A script passed in here may hold only commands that succeed: one refusal fails the test.
  for (const json& answer : answers) EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
  return answers;
}

// The splash waits for its interstitial, which is closed; the game comes up beneath it.
const std::vector<std::string> ThroughTheSplash = {
    R"({"cmd":"advance","seconds":2})",
    R"({"cmd":"sample-ad","action":"close"})",
    R"({"cmd":"advance","seconds":2})",
};

TEST(FirstSceneSessionTest, SplashInterstitialThenLevelOnePlayedToItsWin) {
  std::vector<std::string> commands = ThroughTheSplash;
  commands.insert(commands.end(),
                  {R"({"cmd":"swipe","direction":"Up"})", R"({"cmd":"advance","seconds":2})", R"({"cmd":"state"})"});
  const std::vector<json> answers = PlayFromTheSplash("{}", commands);
  // Six commands and the ad line make 7 answers. ASSERT stops here on a short run, as back() on an
  // empty vector is undefined.
  ASSERT_EQ(answers.size(), commands.size() + 1);
  const json& state = answers.back()["state"];
  EXPECT_EQ(state["CurLevel"], 2);
  EXPECT_EQ(state["Coin"], 20);
}

TEST(FirstSceneSessionTest, AVideoWatchedOnTheFailurePanelOfALostLevelPaysTwoHundredCoins) {
  std::vector<std::string> commands = ThroughTheSplash;
  commands.insert(commands.end(), {
                                      // Level 5: pushing the ball up slips it off the board.
                                      R"({"cmd":"swipe","direction":"Up"})",
                                      R"({"cmd":"advance","seconds":2.5})",
                                      R"({"cmd":"state"})",
                                      R"({"cmd":"click","name":"btn_WatchAd"})",
                                      R"({"cmd":"advance","seconds":0.5})",
                                      R"({"cmd":"sample-ad","action":"watch"})",
                                      R"({"cmd":"advance","seconds":2})",
                                      R"({"cmd":"state"})",
                                  });
  // The lesson learnt already: its loss is not shown first.
  const std::vector<json> answers =
      PlayFromTheSplash(R"({"PLAYER_CURLEVEL": 5, "PLAYER_LESSON_LEARNT_5": 1})", commands);
  ASSERT_EQ(answers.size(), commands.size() + 1);
  // Counted from the end: 11 commands give 12 answers, and 12 - 6 = 6 is the first state, taken
  // after the loss and before the video.
  const json& lost = answers[answers.size() - 6]["state"];
  const json& panels = lost["shownPanels"];
  EXPECT_NE(std::find(panels.begin(), panels.end(), "RestartPanel"), panels.end()) << lost.dump();
  EXPECT_EQ(lost["CurLevel"], 5);
  // The settings name no coins, so 200 is all the video's pay, and the level stays at 5.
  const json& paid = answers.back()["state"];
  EXPECT_EQ(paid["Coin"], 200);
  EXPECT_EQ(paid["CurLevel"], 5);
}

}  // namespace
}  // namespace pellora
