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

bool Shown(const json& state, const std::string& panel) {
  const json& shown = state["shownPanels"];
  return std::find(shown.begin(), shown.end(), panel) != shown.end();
}

// A player's session from the splash on, clicking the panels' buttons by name once the splash
// has gone: a hint while the network fills nothing, a pause with the sound switched off, then,
// once videos fill, a skip paid for with a watched video.
TEST(PanelsSessionTest, HintPauseAndAPaidSkipThroughTheButtons) {
  testing::TempFolder data;
  const std::vector<std::string> script = {
      R"({"cmd":"advance","seconds":9})",
      R"({"cmd":"click","name":"btn_Hint"})",
      R"({"cmd":"state"})",
      R"({"cmd":"click","name":"btn_OK"})",
      R"({"cmd":"click","name":"btn_Pause"})",
      R"({"cmd":"click","name":"btn_Sound"})",
      R"({"cmd":"state"})",
      R"({"cmd":"click","name":"btn_TapToStart"})",
      R"({"cmd":"ad-network","fillRate":1,"fillDelay":0.2,"adSeconds":1})",
      R"({"cmd":"advance","seconds":3})",
      R"({"cmd":"click","name":"btn_Skip"})",
      R"({"cmd":"advance","seconds":0.5})",
      R"({"cmd":"sample-ad","action":"watch"})",
      R"({"cmd":"advance","seconds":1.5})",
      R"({"cmd":"state"})",
      R"({"cmd":"click","name":"btn_NextLevel"})",
      R"({"cmd":"advance","frames":2})",
      R"({"cmd":"state"})",
  };
  std::string input;
  for (const std::string& line : script) input += line + "\n";
  // A player who has played level 1 before, so its first-run lesson is not on the screen.
  std::filesystem::create_directories(data.Path() / "Data");
  std::ofstream(data.Path() / "Data" / "settings.json") << R"({"PLAYER_LESSON_LEARNT_1": 1})";
  const testing::ProcessResult run =
      testing::RunPellora({"--headless", "--data-dir", (data.Path() / "Data").string(), "--ad-fill-rate", "0"}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> answers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  ASSERT_EQ(answers.size(), script.size()) << run.out;
  for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_TRUE(answers[i]["ok"].get<bool>()) << script[i] << answers[i];

  const json& noVideo = answers[2]["state"];
  EXPECT_TRUE(Shown(noVideo, "AdNotLodedPanel"));
  EXPECT_EQ(noVideo["levelId"], 1);
  EXPECT_EQ(noVideo["gesture"]["shown"], false) << "no hint without a video";

  const json& paused = answers[6]["state"];
  EXPECT_FALSE(Shown(paused, "AdNotLodedPanel"));
  EXPECT_TRUE(Shown(paused, "StartPanel"));

  const json& skipped = answers[14]["state"];
  EXPECT_TRUE(Shown(skipped, "LevelFinishPanel"));
  EXPECT_FALSE(Shown(skipped, "StartPanel"));
  EXPECT_EQ(skipped["CurLevel"], 2);
  EXPECT_EQ(skipped["Coin"], 20);
  const json& sounds = skipped["soundsPlayed"];
  EXPECT_TRUE(sounds.empty()) << "the win plays no sound with the sound off: " << sounds;

  const json& next = answers[17]["state"];
  EXPECT_FALSE(Shown(next, "LevelFinishPanel"));
  EXPECT_EQ(next["levelId"], 2);
  EXPECT_TRUE(Shown(next, "MainPanel"));
}

}  // namespace
}  // namespace pellora
