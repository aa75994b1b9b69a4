/*
 * Checks what the analytics adapter writes to its record file when the app starts, resumes and
 * logs events. The SdkNetAn component asks the SDK to initialise in the first frame, and the
 * completion of that request records an activation; a resume leads to one more. Events go through
 * the static LogEvent and reach the same file. Tests read the file back from a temporary folder
 * and also drain the SDK's in-memory lines, which are bounded while the file is not.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/sdk_net_an.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/analytics_sdk.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

class SdkNetAnTest : public ::testing::Test {
 protected:
  // The data folder is set before the SDK is installed, so that whatever the SDK writes lands in
  // the temporary folder. The component is added last, when the SDK it will look for is already in
  // place.
  SdkNetAnTest() {
    engine_.GetDevice().SetDataFolder(folder_.Path());
    engine_.Install(std::make_unique<AnalyticsSdk>(engine_, "secret-app-id"));
    engine_.Scenes().ActiveScene().CreateObject("SdkNetAn").AddComponent<SdkNetAn>();
  }
  // Reads the whole file afresh on each call, one JSON object per line, in the order written. A
  // file that does not exist yet gives an empty list, which is what lets a test count zero
  // activations before the first frame; a malformed line makes parse throw and fails the test.
  std::vector<nlohmann::json> Records() {
    std::vector<nlohmann::json> records;
    std::ifstream in(folder_.Path() / AnalyticsSdk::FileName);
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
  }
  int Activations() {
    int count = 0;
    for (const auto& record : Records()) count += record["type"] == "activateApp" ? 1 : 0;
    return count;
  }

  AnalyticsSdk& sdk() { return *engine_.FindService<AnalyticsSdk>(); }

  // Declared before the engine so that it is destroyed after it: the folder is still there while
  // the engine and its SDK shut down.
  testing::TempFolder folder_;
  Engine engine_{PELLORA_RESOURCE_DIR};
};

TEST_F(SdkNetAnTest, TheFirstStartInitialisesAndItsCompletionRecordsOneActivation) {
  EXPECT_FALSE(sdk().IsInitialized());
  EXPECT_EQ(Activations(), 0);
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(sdk().IsInitialized());
  EXPECT_EQ(Activations(), 1);
}

TEST_F(SdkNetAnTest, EveryResumeActivatesAndAPauseRecordsNothing) {
  engine_.RunFrame(1.0f / 60.0f);
  engine_.SetAppPaused(true);
  EXPECT_EQ(Activations(), 1);
  engine_.SetAppPaused(false);
  engine_.SetAppPaused(true);
  engine_.SetAppPaused(false);
  // One activation from the start plus one for each of the two resumes makes three; the two pauses
  // add nothing.
  EXPECT_EQ(Activations(), 3);
}

TEST_F(SdkNetAnTest, AResumeBeforeTheFirstInitialisationAsksAgainWithItsOwnCallback) {
  engine_.SetAppPaused(true);
  engine_.SetAppPaused(false);
  // Two requests are now open, one from the resume and one from the component's start in this
  // frame. Each completion records its own activation, hence two.
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(Activations(), 2);
}

TEST_F(SdkNetAnTest, LogEventPassesItsArgumentsAndTheAppIdStaysOutOfTheRecords) {
  // No frame has run, so the SDK is not initialised yet; events are recorded all the same.
  SdkNetAn::LogEvent("ad_reward_req");
  SdkNetAn::LogEvent("ad_reward_reward", 2.5f, {{"placement", "Rewarded"}});
  const std::vector<nlohmann::json> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["name"], "ad_reward_req");
  // Values that were not passed are left out of the record altogether, not written as null or
  // zero.
  EXPECT_FALSE(records[0].contains("valueToSum"));
  EXPECT_FALSE(records[0].contains("parameters"));
  EXPECT_EQ(records[1]["valueToSum"], 2.5);
  EXPECT_EQ(records[1]["parameters"]["placement"], "Rewarded");
  std::ifstream in(folder_.Path() / AnalyticsSdk::FileName);
  // Searches the raw text instead of parsed fields, so the id would be found under any key or
  // inside a value.
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all.find("secret-app-id"), std::string::npos);
  EXPECT_EQ(sdk().TakeNewLines().items.size(), 2u);
  EXPECT_TRUE(sdk().TakeNewLines().items.empty());
}

// Nobody may read the records between two looks for a whole session: memory keeps the most
// recent, the file keeps every one.
TEST_F(SdkNetAnTest, ALongSessionKeepsTheMostRecentRecordsInMemoryAndEveryOneOnFile) {
  // Two records more than memory holds: level_0 and level_1 are pushed out, so the oldest line
  // left is level_2 and the dropped count is 2.
  const std::size_t logged = AnalyticsSdk::KeptLines + 2;
  for (std::size_t i = 0; i < logged; ++i) SdkNetAn::LogEvent("level_" + std::to_string(i));
  const auto taken = sdk().TakeNewLines();
  ASSERT_EQ(taken.items.size(), AnalyticsSdk::KeptLines);
  EXPECT_EQ(taken.dropped, 2u);
  EXPECT_EQ(nlohmann::json::parse(taken.items.front())["name"], "level_2");
  EXPECT_EQ(Records().size(), logged);
}

}  // namespace
}  // namespace pellora
