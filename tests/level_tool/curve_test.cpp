/*
 * Checks the difficulty curve of the shipped levels, and checks that the curve's rules notice when
 * it is spoilt. The levels are reported once for the whole suite and shared through fifty_. Tests
 * that need a fault copy that list, change the copy and look for the expected words in what
 * CurveFaults returns, so the shared list stays as loaded.
 */
#include "tools/levels/curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/level_report.h"

namespace pellora {
namespace {

// A failed load is recorded with EXPECT, because ASSERT cannot be used in a function that returns
// a value; the list therefore keeps one entry for each level number.
std::vector<levels::CurveLevel> Shipped() {
  std::vector<levels::CurveLevel> fifty;
  for (int n = 1; n <= levels::LevelCount; ++n) {
    levels::LevelReport report = levels::ReportLevel(PELLORA_RESOURCE_DIR, n);
    EXPECT_TRUE(report.loaded) << report.error;
    fifty.push_back({n, std::move(report.level), std::move(report.assessment)});
  }
  return fifty;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

bool Says(const std::vector<std::string>& faults, const std::string& what) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& f) { return f.find(what) != std::string::npos; });
}

// The list is static because GoogleTest makes a new fixture object for each test, while the
// suite's set-up runs only once.
class CurveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fifty_ = new std::vector<levels::CurveLevel>(Shipped()); }
  static void TearDownTestSuite() {
    delete fifty_;
    fifty_ = nullptr;
  }
  static std::vector<levels::CurveLevel>* fifty_;
};

std::vector<levels::CurveLevel>* CurveTest::fifty_ = nullptr;

TEST_F(CurveTest, TheFiftyLevelsClimbIt) {
  const std::vector<std::string> faults = levels::CurveFaults(*fifty_);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
  const std::vector<double> medians = levels::GroupMedians(*fifty_);
  // Equal neighbouring medians pass too, since is_sorted only objects to a fall.
  EXPECT_TRUE(std::is_sorted(medians.begin(), medians.end())) << "the mistakes rise group by group";
}

// What the check is for: a level put back in the wrong place, or twice.
TEST_F(CurveTest, ALevelOutOfPlaceOrTwiceIsNamed) {
  std::vector<levels::CurveLevel> swapped = *fifty_;
  // Index 10 is level 11 and index 44 level 45. The board and its assessment move together while
  // the number stays, so the fault is named by the place and not by the board.
  std::swap(swapped[10].level, swapped[44].level);
  std::swap(swapped[10].assessment, swapped[44].assessment);
  const std::vector<std::string> faults = levels::CurveFaults(swapped);
  EXPECT_TRUE(Says(faults, "Level_11: ")) << Lines(faults);
  EXPECT_TRUE(Says(faults, "balls with the player's, not 3 to 4")) << Lines(faults);

  std::vector<levels::CurveLevel> twice = *fifty_;
  twice[12].level = twice[11].level;
  twice[12].assessment = twice[11].assessment;
  EXPECT_TRUE(Says(levels::CurveFaults(twice), "Level_13: the same board as Level_12"))
      << Lines(levels::CurveFaults(twice));
}

// The rules of the whole climb, on the fifty with their mistakes changed.
TEST_F(CurveTest, ACliffAClimbWithoutRestAndAnEasyLastLevelAreNamed) {
  // Takes a level number counted from 1 and overwrites the mean mistakes from there on: with(49,
  // {3.0, 3.5}) sets indexes 48 and 49. The boards stay untouched, so only rules about mistakes
  // are provoked.
  const auto with = [&](int from, std::vector<double> mistakes) {
    std::vector<levels::CurveLevel> changed = *fifty_;
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
      changed[static_cast<std::size_t>(from - 1) + i].assessment.mistakes.mean = mistakes[i];
    }
    return levels::CurveFaults(changed);
  };
  const std::vector<std::string> cliff = with(30, {9.0});
  EXPECT_TRUE(Says(cliff, "Level_30: mistakes 9.00, more than 1.6 times")) << Lines(cliff);
  EXPECT_TRUE(Says(cliff, "Level_50: mistakes")) << "level 30 is now the hardest\n" << Lines(cliff);
  // Level 30 drops to 0.01 and levels 31 to 36 each rise above the one before, which makes the six
  // in a row that are reported at level 36.
  const std::vector<std::string> noRest = with(30, {0.01, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5});
  EXPECT_TRUE(Says(noRest, "Level_36: 6 levels in a row")) << Lines(noRest);
  // Level 50 is still above level 49 here, so the fault has to come from comparing it with the
  // levels further back.
  const std::vector<std::string> easyLast = with(49, {3.0, 3.5});
  EXPECT_TRUE(Says(easyLast, "Level_50: mistakes 3.50, not above every level before")) << Lines(easyLast);
}

}  // namespace
}  // namespace pellora
