/*
 * Plays a level from start to win in the real binary and checks the board on the way. The whole
 * script is written up front as one JSON command per line, and the program answers each with one
 * JSON line, so an answer is found by the position of its command. The two state commands are the
 * fourth and the seventh, which makes their answers 3 and 6.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using nlohmann::json;

// Level 2 as a player wins it through the automation interface: two swipes up push the other
// ball into the first hole and then drop the player ball into the second.
TEST(PlayToWinTest, TwoBallsAndTwoHolesPlayedToTheWin) {
  testing::TempFolder data;
  const std::filesystem::path dataDir = data.Path() / "Data";
  std::filesystem::create_directories(dataDir);
  // The stored level number is what makes the game open level 2, so it must be on disk before the
  // program starts.
  testing::WriteBytes(dataDir / "settings.json", R"({"PLAYER_CURLEVEL": 2})");
  // Each swipe is followed by two seconds of game time so that the balls come to rest before the
  // state is read.
  const std::string script = R"({"cmd":"advance","frames":5})"
                             "\n"
                             R"({"cmd":"swipe","direction":"Up"})"
                             "\n"
                             R"({"cmd":"advance","seconds":2})"
                             "\n"
                             R"({"cmd":"state"})"
                             "\n"
                             R"({"cmd":"swipe","direction":"Up"})"
                             "\n"
                             R"({"cmd":"advance","seconds":2})"
                             "\n"
                             R"({"cmd":"state"})"
                             "\n";
  const testing::ProcessResult run =
      testing::RunPellora({"--headless", "--scene", "1", "--data-dir", dataDir.string()}, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::vector<json> answers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  // A missing answer would shift all later indexes, so the count is checked before any is used.
  ASSERT_EQ(answers.size(), 7u) << run.out;
  for (const json& answer : answers) EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();

  // Halfway only the first hole is filled, which shows that the first swipe moved the other ball
  // and did not already win.
  const json& afterPush = answers[3]["state"];
  EXPECT_EQ(afterPush["levelId"], 2);
  EXPECT_TRUE(afterPush["holes"][0]["hasBall"].get<bool>());
  EXPECT_FALSE(afterPush["holes"][1]["hasBall"].get<bool>());
  EXPECT_EQ(afterPush["balls"][0]["mState"], "Idle") << "the player rests where the pushed ball stood";

  const json& won = answers[6]["state"];
  for (const json& hole : won["holes"]) EXPECT_TRUE(hole["hasBall"].get<bool>());
  for (const json& ball : won["balls"]) EXPECT_TRUE(ball["hasIntoHole"].get<bool>());
  EXPECT_EQ(won["CurLevel"], 3) << "a win moves on to the next level";
  EXPECT_EQ(won["Coin"], 20);
}

}  // namespace
}  // namespace pellora
