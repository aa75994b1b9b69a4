/*
 * Presses P in a running scene that holds a ScreenCut component, then compares the PNG files on
 * disk with the log lines that name them. The fixture points the device's data folder into a
 * temporary folder, so the pictures land in a sibling folder there. The last test needs no engine
 * and checks only how that sibling's path is worked out.
 */
#include "feedback/screen_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/resources/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "tests/feedback/feedback_fixture.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using testing::ReadBytes;

class ScreenCutTest : public testing::FeedbackFixture {
 protected:
  ScreenCutTest() {
    // A small screen whose sides differ, so the decoded size also shows a swapped width and
    // height.
    engine_.GetScreen() = Screen{6, 10};
    engine_.GetDevice().SetDataFolder(temp_.Path() / "pellora" / "Data");
    engine_.Scenes().ActiveScene().CreateObject("ScreenCut").AddComponent<ScreenCut>();
  }

  // The key is only queued here; the frame that follows lets the component see it, so a picture
  // and its log line exist once this returns.
  void PressP() {
    engine_.GetInput().QueueKeyDown(Key::P);
    engine_.RunFrame(1.0f / 60.0f);
  }

  // A line counts when the prefix is found at position 0, and substr(12) then drops the 12
  // characters of "ScreenImage=", leaving the path alone. The cast is there because engine_ is
  // const inside a const method; the log is only read.
  std::vector<std::string> ScreenImageLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : const_cast<Engine&>(engine_).GetLog().Lines()) {
      if (line.rfind("ScreenImage=", 0) == 0) lines.push_back(line.substr(12));
    }
    return lines;
  }

  std::filesystem::path Shots() const { return temp_.Path() / "pellora" / "ScreenShot"; }

  testing::TempFolder temp_;
};

TEST_F(ScreenCutTest, EachPressOfPWritesItsOwnPngBesideTheDataFolderAndLogsItsPath) {
  // The clock stands still, so both presses see the same tick count and the second name has to
  // differ by something other than the time. Only the first is expected to be the bare count.
  engine_.GetDevice().SetLocalClock([] { return std::int64_t{638'000'000'000'000'000}; });
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(std::filesystem::exists(Shots())) << "nothing without the key";

  PressP();
  PressP();

  const std::vector<std::string> logged = ScreenImageLines();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0], logged[1]);
  EXPECT_EQ(logged[0], (Shots() / "638000000000000000.png").string());
  for (const std::string& file : logged) {
    const Texture shot = DecodePng(file, ReadBytes(file));
    EXPECT_EQ(shot.width, 6);
    EXPECT_EQ(shot.height, 10);
  }
  // A default-made directory_iterator is the end, so the distance is the number of entries: two
  // pictures and nothing else left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Shots()), std::filesystem::directory_iterator()), 2);
}

TEST_F(ScreenCutTest, TheFileIsNamedByTheLocalClocksTicks) {
  PressP();
  const std::vector<std::string> logged = ScreenImageLines();
  ASSERT_EQ(logged.size(), 1u);
  const std::string stem = std::filesystem::path(logged[0]).stem().string();
  EXPECT_EQ(stem.size(), 18u) << "ticks of this century have 18 digits: " << stem;
  EXPECT_TRUE(std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) << stem;
}

TEST_F(ScreenCutTest, WhereNoScreenshotCanBeWrittenTheLogSaysWhyAndTheGameGoesOn) {
  struct Case {
    const char* name;
    std::filesystem::path dataFolder;
    std::string logged;
  };
  testing::WriteBytes(temp_.Path() / "blocked" / "ScreenShot", "");
  std::filesystem::create_directories(temp_.Path() / "blocked");
  testing::WriteBytes(temp_.Path() / "blocked" / "ScreenShot", "a file in the way");
  const std::vector<Case> cases = {
      {"no data folder", {}, "ScreenCut: the app has no data folder; no screenshot taken"},
      {"a file in the way", temp_.Path() / "blocked" / "Data", "ScreenCut: cannot create the folder "},
  };
  // The log keeps the lines of earlier cases, so the count is taken just before the press and must
  // grow by exactly one. Only the start of the line is compared, which leaves room for details
  // after it.
  for (const Case& c : cases) {
    engine_.GetDevice().SetDataFolder(c.dataFolder);
    const std::size_t before = engine_.GetLog().Lines().size();
    PressP();
    ASSERT_EQ(engine_.GetLog().Lines().size(), before + 1) << c.name;
    EXPECT_EQ(engine_.GetLog().Lines().back().rfind(c.logged, 0), 0u) << engine_.GetLog().Lines().back();
  }
  EXPECT_TRUE(ScreenImageLines().empty());
}

TEST(ScreenshotFolderTest, TheFolderSitsBesideTheDataFolder) {
  struct Case {
    std::filesystem::path data;
    std::filesystem::path shots;
  };
  // The trailing slash matters: parent_path() of "/home/p/pellora/Data/" is
  // "/home/p/pellora/Data", so taking the parent just once would put the folder inside the data
  // folder.
  for (const Case& c :
       std::vector<Case>{{"/home/p/.local/share/pellora/Data", "/home/p/.local/share/pellora/ScreenShot"},
                         {"/home/p/pellora/Data/", "/home/p/pellora/ScreenShot"},
                         {"save/Data", "save/ScreenShot"}}) {
    EXPECT_EQ(ScreenCut::ScreenshotFolder(c.data), c.shots) << c.data;
  }
}

}  // namespace
}  // namespace pellora
