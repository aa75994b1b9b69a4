#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using nlohmann::json;

// A player's timeline against the real binary, from the first scene, on a store that holds
// `settings` (empty: a fresh store). The answers to the `state` commands, in order.
struct Timeline {
  std::vector<std::string> arguments;
  std::string settings;
  std::vector<std::string> commands;

  std::vector<json> States() const {
    testing::TempFolder data;
    const std::filesystem::path dataDir = data.Path() / "Data";
    std::filesystem::create_directories(dataDir);
    if (!settings.empty()) testing::WriteBytes(dataDir / "settings.json", settings);
    return In(dataDir);
  }
  // The same in a data folder that outlives the run, as a restart finds it.
  std::vector<json> In(const std::filesystem::path& dataDir) const {
    std::string script;
    for (const std::string& command : commands) script += command + "\n";
    std::vector<std::string> args{"--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const testing::ProcessResult run = testing::RunPellora(args, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> states;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      const json answer = json::parse(line);
      EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
      if (answer.contains("state")) states.push_back(answer["state"]);
    }
    return states;
  }
};

const char* const State = R"({"cmd":"state"})";
std::string Advance(double seconds) { return R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + "}"; }
std::string Click(const std::string& name) { return R"({"cmd":"click","name":")" + name + "\"}"; }
std::string Swipe(const std::string& direction) { return R"({"cmd":"swipe","direction":")" + direction + "\"}"; }
std::string SampleAd(const std::string& action) { return R"({"cmd":"sample-ad","action":")" + action + "\"}"; }

// Ads fill in 0.2 s; the splash's interstitial comes up and is closed, the game plays on.
std::vector<std::string> PastTheSplash(std::vector<std::string> then) {
  std::vector<std::string> commands{Advance(3), SampleAd("close"), Advance(1)};
  commands.insert(commands.end(), then.begin(), then.end());
  return commands;
}

bool Shown(const json& state, const std::string& panel) {
  const json& shown = state["shownPanels"];
  return std::find(shown.begin(), shown.end(), panel) != shown.end();
}

int Count(const json& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

std::string ElementState(const json& state, const std::string& id) {
  for (const json& element : state["ads"]["elements"]) {
    if (element["id"] == id) return element["state"];
  }
  return "absent";
}

std::string Level(int number) { return R"({"PLAYER_CURLEVEL":)" + std::to_string(number) + "}"; }

// Level 1 is won by one swipe up; the player ball drops in about 0.6 s after it. Skip is
// tapped in the second before the success panel, with a video ready.
TEST(LevelFlowSessionTest, ASkipTappedInTheWinsWaitNeitherPaysNorAdvancesAgain) {
  const std::vector<json> states =
      Timeline{{"--ad-fill-delay", "0.2"},
               "",
               PastTheSplash({Swipe("Up"), Advance(0.8), State, Click("btn_Skip"), Advance(2), State})}
          .States();
  ASSERT_EQ(states.size(), 2u);
  ASSERT_EQ(states[0]["levelEnd"]["outcome"], "Won");
  EXPECT_FALSE(Shown(states[0], "LevelFinishPanel")) << "still in the wait";
  const json& after = states[1];
  EXPECT_EQ(after["ads"]["sampleAd"], nullptr) << "no video for a level already won";
  EXPECT_EQ(after["CurLevel"], 2);
  EXPECT_EQ(after["Coin"], 20);
  EXPECT_EQ(Count(states[0]["soundsPlayed"], "Win") + Count(after["soundsPlayed"], "Win"), 1);
  EXPECT_TRUE(Shown(after, "LevelFinishPanel"));
  EXPECT_FALSE(Shown(after, "RestartPanel"));
}

// Level 5 is lost by a swipe up: the ball it strikes leaves the board. Undo in the
// 1.5 s before the failure panel takes the move back and the panel never comes.
TEST(LevelFlowSessionTest, UndoInTheFailureWaitCancelsTheFailure) {
  const std::vector<json> states = Timeline{{"--ad-fill-delay", "0.2"},
                                            Level(5),
                                            PastTheSplash({Swipe("Up"), Advance(1.2), State, Click("btn_Undo"),
                                                           Advance(2.5), State, Swipe("Down"), Advance(3), State})}
                                       .States();
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["levelEnd"]["outcome"], "Lost");
  EXPECT_EQ(states[0]["levelEnd"]["reason"], "BallLeftBoard");
  EXPECT_FALSE(Shown(states[1], "RestartPanel")) << "the board the undo left is healthy";
  EXPECT_EQ(states[1]["levelEnd"], nullptr);
  EXPECT_TRUE(Shown(states[2], "LevelFinishPanel")) << "the level plays on to its win";
  EXPECT_FALSE(Shown(states[2], "RestartPanel"));
  EXPECT_EQ(states[2]["CurLevel"], 6);
}

// A skip paid with a video on level 3: the win's interstitial is asked for 0.5 s after the
// reward. Reported before the close, the video is still up then, and the interstitial waits
// for its close; reported after, it follows at once. Either way nothing is left stuck in Show
// and the break view never covers the video.
TEST(LevelFlowSessionTest, TheWinsInterstitialFollowsTheSkipVideoInEitherRewardOrder) {
  for (const char* order : {"before-close", "after-close"}) {
    const std::vector<json> states =
        Timeline{{"--ad-fill-delay", "0.2", "--ad-seconds", "1", "--ad-reward-order", order},
                 Level(3),
                 PastTheSplash({Click("btn_Skip"), Advance(1.2), State, Advance(0.5), State, SampleAd("close"),
                                Advance(0.7), State, SampleAd("close"), Advance(1), State})}
            .States();
    ASSERT_EQ(states.size(), 4u) << order;
    // 1.2 s: the video's watch time is over; the player has not closed it yet.
    EXPECT_EQ(states[0]["ads"]["sampleAd"]["kind"], "Rewarded") << order;
    // 1.7 s: the interstitial's turn has come, 0.5 s after a reward seen before the close.
    EXPECT_EQ(states[1]["ads"]["sampleAd"]["kind"], "Rewarded") << order;
    EXPECT_FALSE(states[1]["ads"]["breakViewShown"].get<bool>()) << order << ": never over the video";
    EXPECT_EQ(ElementState(states[1], "Interstitial_end"), "Loading") << order << ": waiting, not Show";
    // The video closed, the interstitial follows it.
    EXPECT_EQ(states[2]["ads"]["sampleAd"]["kind"], "Interstitial") << order;
    const json& last = states[3];
    EXPECT_EQ(last["CurLevel"], 4) << order;
    EXPECT_EQ(last["Coin"], 20) << order;
    for (const char* id : {"Interstitial_end", "Rewarded"}) {
      EXPECT_NE(ElementState(last, id), "Show") << order << " " << id;
    }
  }
}

// A store damaged or edited by hand: the level falls back to 1, once, and is written back, so
// level 1 is played and the next start finds 1 too.
TEST(LevelFlowSessionTest, AStoredLevelBelowOneFallsBackToLevelOne) {
  for (const int stored : {0, -3}) {
    testing::TempFolder data;
    const std::filesystem::path dataDir = data.Path() / "Data";
    std::filesystem::create_directories(dataDir);
    testing::WriteBytes(dataDir / "settings.json", Level(stored));
    const std::vector<json> first = Timeline{{}, "", {Advance(2.5), State}}.In(dataDir);
    const std::vector<json> again = Timeline{{}, "", {Advance(2.5), State}}.In(dataDir);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(first[0]["CurLevel"], 1) << stored;
    EXPECT_EQ(first[0]["loadedTemplate"], "Levels/Level_1") << stored;
    EXPECT_EQ(first[0]["balls"].size(), 1u) << stored << ": a board to play";
    EXPECT_EQ(Count(first[0]["log"], "Stored PLAYER_CURLEVEL " + std::to_string(stored) + " is out of range: using 1"),
              1)
        << stored;
    EXPECT_EQ(again[0]["CurLevel"], 1) << stored << ": written back";
    EXPECT_EQ(Count(again[0]["log"], "Stored PLAYER_CURLEVEL " + std::to_string(stored) + " is out of range: using 1"),
              0)
        << stored;
  }
}

// At level 12, from the pause panel's level list (it opens on level 12's page, the first), the
// player picks level 1: it becomes the current level, and after a restart the list still
// unlocks every level up to 12.
TEST(LevelFlowSessionTest, PickingAnEarlierLevelTakesNoProgressBack) {
  testing::TempFolder data;
  const std::filesystem::path dataDir = data.Path() / "Data";
  std::filesystem::create_directories(dataDir);
  testing::WriteBytes(dataDir / "settings.json", Level(12));
  const std::vector<std::string> openTheList = {Click("btn_Pause"), Click("btn_LevelSelect"), Advance(0.1), State};
  std::vector<std::string> pick = PastTheSplash(openTheList);
  pick.insert(pick.end(), {Click("LevelUIItem"), Advance(0.1), State});
  const std::vector<json> before = Timeline{{"--ad-fill-delay", "0.2"}, "", pick}.In(dataDir);
  const std::vector<json> after = Timeline{{"--ad-fill-delay", "0.2"}, "", PastTheSplash(openTheList)}.In(dataDir);
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(Shown(before[0], "LevelSelectPanel"));
  EXPECT_EQ(before[0]["levelList"]["page"], 0);
  EXPECT_EQ(before[0]["levelList"]["unlockedItems"], 12);
  EXPECT_EQ(before[1]["CurLevel"], 1);
  EXPECT_EQ(before[1]["levelId"], 1);
  EXPECT_EQ(after[0]["CurLevel"], 1);
  EXPECT_EQ(after[0]["HighestLevel"], 12);
  EXPECT_EQ(after[0]["levelList"]["unlockedItems"], 12) << "nothing lost by the restart";
}

std::string Key(const std::string& key) { return R"({"cmd":"key","key":")" + key + "\"}"; }

// No ad fills, so the splash stays up for 8.5 s: nothing the player does in the meantime, keys,
// a finger or a scripted swipe, reaches the board beneath it; once it has gone, a key does.
TEST(LevelFlowSessionTest, NothingReachesTheBoardWhileTheSplashIsUp) {
  const std::vector<json> states = Timeline{
      {"--ad-fill-rate", "0"},
      "",
      {Advance(3), State, Key("Up"), Advance(0.2), Key("Escape"), Advance(0.2), Swipe("Up"),
       R"({"cmd":"press","at":[540,960]})", Advance(0.1), R"({"cmd":"release","at":[540,1200]})", Advance(2), State,
       Advance(5), State, Key("Up"), Advance(2),
       State}}.States();
  ASSERT_EQ(states.size(), 4u);
  const json& under = states[1];
  ASSERT_FALSE(states[0]["ads"]["openSplashClosed"].get<bool>()) << "the splash is up";
  ASSERT_FALSE(under["ads"]["openSplashClosed"].get<bool>()) << "still up";
  EXPECT_EQ(under["balls"][0]["position"], states[0]["balls"][0]["position"]) << "the board was never played";
  EXPECT_EQ(under["levelEnd"], nullptr);
  EXPECT_EQ(under["Coin"], 0);
  EXPECT_FALSE(Shown(under, "StartPanel")) << "Escape does nothing under the splash";
  EXPECT_TRUE(states[2]["ads"]["openSplashClosed"].get<bool>());
  EXPECT_EQ(states[3]["levelEnd"]["outcome"], "Won") << "past the splash the key plays";
}

// A network that starts 20 s late, or not within the hour: the game is up and the splash gone 10 s after the
// start; a network that starts in time keeps the splash's own 8 s after it.
TEST(LevelFlowSessionTest, ASlowOrDeadAdNetworkCannotHoldThePlayerOnTheSplash) {
  struct Case {
    const char* initDelay;
    bool closedAtEight;
  };
  for (const Case& c : {Case{"20", false}, Case{"3600", false}, Case{"0.5", true}}) {
    const std::vector<json> states = Timeline{
        {"--ad-fill-rate", "0", "--ad-init-delay", c.initDelay},
        "",
        {Advance(8.4), State, Advance(0.2), State, Advance(1.4),
         State}}.States();
    ASSERT_EQ(states.size(), 3u) << c.initDelay;
    EXPECT_FALSE(states[0]["ads"]["openSplashClosed"].get<bool>()) << c.initDelay;
    EXPECT_EQ(states[1]["ads"]["openSplashClosed"].get<bool>(), c.closedAtEight) << c.initDelay;
    const json& by10 = states[2];
    EXPECT_TRUE(by10["ads"]["openSplashClosed"].get<bool>()) << c.initDelay;
    EXPECT_EQ(by10["loadedTemplate"], "Levels/Level_1") << c.initDelay << ": the game scene is open";
    EXPECT_TRUE(Shown(by10, "MainPanel")) << c.initDelay;
  }
}

// The hint directions level `number` ships with.
std::vector<std::string> Hints(int number) {
  std::ifstream file(std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels" /
                     ("Level_" + std::to_string(number) + ".json"));
  const json level = json::parse(file);
  std::vector<std::string> hints;
  for (const json& hint : level["components"][0]["hintDir"]) hints.push_back(hint.get<std::string>());
  return hints;
}

// Level 20 in hint mode, paid with a video, played by its own solution. Two moves, one undone
// and played again: the hand shows the solution's step for the board in play each time. A skip
// then wins the level, and the next level, loaded outside hint mode, shows no old hand.
TEST(LevelFlowSessionTest, HintsStayTrueAfterAnUndoAndLeaveWithTheirLevel) {
  const std::vector<std::string> hints = Hints(20);
  ASSERT_GE(hints.size(), 3u);
  ASSERT_NE(hints[1], hints[2]) << "a hand one step out would go unseen";
  const std::vector<json> states = Timeline{{"--ad-fill-delay", "0.2", "--ad-seconds", "1"},
                                            Level(20),
                                            PastTheSplash({Click("btn_Hint"),
                                                           Advance(1.2),
                                                           SampleAd("close"),
                                                           Advance(0.2),
                                                           State,
                                                           Swipe(hints[0]),
                                                           Advance(2),
                                                           State,
                                                           Swipe(hints[1]),
                                                           Advance(2),
                                                           State,
                                                           Click("btn_Undo"),
                                                           Advance(0.2),
                                                           State,
                                                           Swipe(hints[1]),
                                                           Advance(2),
                                                           State,
                                                           Click("btn_Skip"),
                                                           Advance(1.2),
                                                           SampleAd("close"),
                                                           Advance(1.5),
                                                           Click("btn_NextLevel"),
                                                           Advance(0.5),
                                                           State})}
                                       .States();
  ASSERT_EQ(states.size(), 6u);
  const std::string shown[] = {hints[0], hints[1], hints[2], hints[1], hints[2]};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(states[i]["gesture"]["shown"], true) << i;
    EXPECT_EQ(states[i]["gesture"]["hintDir"], shown[i]) << i;
  }
  EXPECT_EQ(states[5]["levelId"], 21);
  EXPECT_EQ(states[5]["gesture"]["shown"], false) << "no old hand on the next level";
}

// The automation clicks only what a tap could: not under the splash, not the in-level buttons
// under the failure panel; the failure panel's own button of the same name is the one pressed.
// The level list shows among the panels while it is up.
TEST(LevelFlowSessionTest, AutomationClicksOnlyWhatATapCouldReach) {
  testing::TempFolder data;
  const std::filesystem::path dataDir = data.Path() / "Data";
  std::filesystem::create_directories(dataDir);
  // The lesson learnt already: its loss is not shown first.
  testing::WriteBytes(dataDir / "settings.json", R"({"PLAYER_CURLEVEL": 5, "PLAYER_LESSON_LEARNT_5": 1})");
  const std::string script = std::string(R"({"cmd":"advance","seconds":3})") + "\n" + Click("btn_Pause") + "\n" +
                             Advance(7) + "\n" + Swipe("Up") + "\n" + Advance(2.5) + "\n" + Click("btn_Undo") + "\n" +
                             Click("btn_Restart") + "\n" + Advance(0.1) + "\n" + State + "\n" + Click("btn_Pause") +
                             "\n" + Click("btn_LevelSelect") + "\n" + State + "\n";
  const testing::ProcessResult run =
      testing::RunPellora({"--headless", "--data-dir", dataDir.string(), "--ad-fill-rate", "0"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> answers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  ASSERT_EQ(answers.size(), 12u) << run.out;
  EXPECT_EQ(answers[1]["error"], "click: \"btn_Pause\" is covered: a tap at its centre reaches \"SplashBackground\"");
  EXPECT_EQ(answers[5]["error"], "click: \"btn_Undo\" is covered: a tap at its centre reaches \"RestartPanel\"");
  EXPECT_EQ(answers[6]["clicked"], true) << "the failure panel's restart";
  const json& restarted = answers[8]["state"];
  EXPECT_FALSE(Shown(restarted, "RestartPanel"));
  EXPECT_EQ(restarted["levelEnd"], nullptr);
  const json& listed = answers[11]["state"];
  EXPECT_TRUE(Shown(listed, "StartPanel"));
  EXPECT_TRUE(Shown(listed, "LevelSelectPanel"));
}

}  // namespace
}  // namespace pellora
