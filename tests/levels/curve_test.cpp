/*
 * Loads the shipped levels once for the whole suite and checks that their order keeps to the
 * effort curve. Shipped() turns each level's report into a CurveLevel, the suite holds that list
 * in fifty_, and both tests read it. The second test spoils copies of the list, so that the shared
 * one stays the same whichever test runs first.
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

std::vector<levels::CurveLevel> Shipped() {
  std::vector<levels::CurveLevel> fifty;
  for (int n = 1; n <= levels::LevelCount; ++n) {
    levels::LevelReport report = levels::ReportLevel(PELLORA_RESOURCE_DIR, n);
    EXPECT_TRUE(report.loaded) << report.error;
    // A level that fails to load is still added, because EXPECT_TRUE does not end the loop. This
    // keeps level n at index n - 1, which the tests below count on.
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
  EXPECT_TRUE(std::is_sorted(medians.begin(), medians.end())) << "the effort rises group by group";
}

// What the check is for: a level put back in the wrong place, or twice.
TEST_F(CurveTest, ALevelOutOfPlaceOrTwiceIsNamed) {
  std::vector<levels::CurveLevel> swapped = *fifty_;
  // Indexes 10 and 44 are levels 11 and 45. Only the board and its assessment change places, not
  // the number, so slot 45 now holds the board of level 11 and the fault is expected under
  // Level_45.
  std::swap(swapped[10].level, swapped[44].level);
  std::swap(swapped[10].assessment, swapped[44].assessment);
  const std::vector<std::string> faults = levels::CurveFaults(swapped);
  EXPECT_TRUE(Says(faults, "Level_45: ")) << Lines(faults);
  EXPECT_TRUE(Says(faults, "below its floor")) << Lines(faults);

  std::vector<levels::CurveLevel> twice = *fifty_;
  twice[12].level = twice[11].level;
  twice[12].assessment = twice[11].assessment;
  EXPECT_TRUE(Says(levels::CurveFaults(twice), "Level_13: the same board as Level_12"))
      << Lines(levels::CurveFaults(twice));
}

}  // namespace
}  // namespace pellora
