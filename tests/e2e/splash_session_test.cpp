/*
 * Drives whole sessions of the game with simulated ads and checks what its answers say about them.
 * Each test gives Session a fresh data folder and a list of commands, and gets back one parsed
 * JSON answer per command, in the same order. Tests therefore index answers by command position
 * and first assert the count. Time passes through the commands, and the ad timing is set by
 * command-line flags, so the expected durations can be stated exactly.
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
using testing::ProcessResult;
using testing::RunPellora;
using testing::TempFolder;

// Runs one session to its end. The checks in here are EXPECT, since ASSERT cannot be used in a
// function that returns a value; a failed run therefore still returns whatever was parsed, and
// callers must check the size before indexing.
std::vector<json> Session(const TempFolder& data, const std::vector<std::string>& script,
                          std::vector<std::string> arguments = {}) {
  std::string input;
  for (const std::string& line : script) input += line + "\n";
  // The common flags go in front and the test's own flags follow them.
  arguments.insert(arguments.begin(), {"--headless", "--data-dir", (data.Path() / "Data").string()});
  const ProcessResult run = RunPellora(arguments, input);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> answers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  return answers;
}

// Finds an ad element by id. An id that is not listed gives "absent", so a comparison with a real
// state fails with a readable value.
std::string ElementState(const json& state, const std::string& id) {
  for (const json& element : state["ads"]["elements"]) {
    if (element["id"] == id) return element["state"];
  }
  return "absent";
}

// The ad fills after 0.5 seconds, so after 3 seconds the interstitial is already up and holds the
// game paused. Watching it to the end must release the pause and clear the sample ad.
TEST(SplashSessionTest, TheSplashShowsAnInterstitialOverTheGameThenTheBanner) {
  TempFolder data;
  const std::vector<json> answers = Session(data,
                                            {
                                                R"({"cmd":"advance","seconds":3})",
                                                R"({"cmd":"state"})",
                                                R"({"cmd":"sample-ad","action":"watch"})",
                                                R"({"cmd":"advance","seconds":0.5})",
                                                R"({"cmd":"state"})",
                                                R"({"cmd":"sample-ad","action":"close"})",
                                            },
                                            {"--ad-fill-delay", "0.5"});
  ASSERT_EQ(answers.size(), 6u);
  const json& during = answers[1]["state"];
  EXPECT_EQ(during["levelId"], 1);
  EXPECT_EQ(during["appPaused"], true);
  EXPECT_EQ(during["ads"]["sampleAd"]["kind"], "Interstitial");
  EXPECT_EQ(during["ads"]["sampleAd"]["placement"], "Interstitial_end");
  EXPECT_EQ(during["ads"]["bannerShown"], true);
  EXPECT_EQ(during["ads"]["openSplashClosed"], true);
  ASSERT_EQ(during["analytics"].size(), 1u);
  EXPECT_EQ(during["analytics"][0]["type"], "activateApp");

  const json& after = answers[4]["state"];
  EXPECT_EQ(after["appPaused"], false);
  EXPECT_EQ(after["ads"]["sampleAd"], nullptr);
  EXPECT_EQ(ElementState(after, "Interstitial_end"), "Loading");
  EXPECT_EQ(after["analytics"].size(), 1u) << "the resume is an activation";
  // The watched ad has closed by itself, so a further close has nothing to act on and is refused.
  EXPECT_EQ(answers[5]["ok"], false);
}

TEST(SplashSessionTest, ARewardedVideoOnTheTestScreenIsWatchedOrClosedEarly) {
  struct Case {
    const char* action;
    const char* order;
    bool rewarded;
  };
  // The reward can arrive before or after the close, and a watched ad must end the same way in
  // both orders. An early close is the case without a reward.
  for (const Case& c : {Case{"watch", "before-close", true}, Case{"watch", "after-close", true},
                        Case{"close", "before-close", false}}) {
    TempFolder data;
    const std::vector<json> answers =
        Session(data,
                {R"({"cmd":"advance","seconds":1})", R"({"cmd":"click","name":"buttonRewarded"})",
                 R"({"cmd":"advance","frames":1})", std::string(R"({"cmd":"sample-ad","action":")") + c.action + "\"}",
                 R"({"cmd":"state"})"},
                {"--scene", "2", "--ad-fill-delay", "0.2", "--ad-seconds", "3", "--ad-reward-order", c.order});
    ASSERT_EQ(answers.size(), 5u);
    const json& state = answers[4]["state"];
    // The state and log texts are compared letter for letter with what the program prints.
    EXPECT_EQ(ElementState(state, "Rewarded"), "Destory") << c.action << " " << c.order;
    const std::vector<std::string> log = state["log"];
    EXPECT_EQ(std::count(log.begin(), log.end(), ">>>AdElement.EmitAdClused"), 1) << c.action;
    // Answer 2 is the frame before the ad command and answer 3 the command itself, so the
    // difference is the game time spent in the ad: the 3 seconds of --ad-seconds when watched,
    // none when closed at once.
    const double watched = answers[3]["time"].get<double>() - answers[2]["time"].get<double>();
    EXPECT_NEAR(watched, c.rewarded ? 3.0 : 0.0, 0.05) << c.action;
  }
}

// Commands with bad values must be answered with an error and leave the session running: all four
// get an answer and the exit code is still 0.
TEST(SplashSessionTest, TheAdNetworkCommandSetsReadinessAndNamesWhatIsWrong) {
  TempFolder data;
  const std::vector<json> answers = Session(data, {
                                                      R"({"cmd":"ad-network","fillRate":0,"ready":{"Rewarded":true}})",
                                                      R"({"cmd":"ad-network","ready":{"Nope":true}})",
                                                      R"({"cmd":"ad-network","fillRate":2})",
                                                      R"({"cmd":"sample-ad","action":"watch"})",
                                                  });
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["ready"]["Rewarded"], true);
  // With a fill rate of 0 the banner stays unready, so the rewarded ad's readiness comes from the
  // explicit setting alone.
  EXPECT_EQ(answers[0]["ready"]["Banner"], false);
  EXPECT_NE(answers[1]["error"].get<std::string>().find("no placement \"Nope\""), std::string::npos) << answers[1];
  EXPECT_NE(answers[2]["error"].get<std::string>().find("\"fillRate\" must be a number from 0 to 1"), std::string::npos)
      << answers[2];
  EXPECT_EQ(answers[3]["error"], "sample-ad: no sample ad is up");
}

}  // namespace
}  // namespace pellora
