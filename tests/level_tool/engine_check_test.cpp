#include "tools/levels/engine_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/level_tool/edge_boards.h"
#include "tests/level_tool/scratch_levels.h"
#include "tests/test_case_names.h"
#include "tools/levels/level_reader.h"

namespace pellora {
namespace {

// Boards deeper than this are left out of the check of the shipped levels: the build sets it
// (the sanitizer build plays the engine many times slower).
constexpr int ShippedDepth = PELLORA_ENGINE_CHECK_DEPTH;

std::string Failures(const std::string& name, const levels::EngineCheck& check) {
  std::string text = check.error;
  for (const levels::Disagreement& d : check.disagreements) {
    text += '\n';
    text += levels::DisagreementText(name, d);
  }
  return text;
}

levels::EngineCheck Check(const levels::LevelSpec& level, levels::JunctionRule rule, int depth) {
  const testing::ScratchLevels resources;
  resources.Write(1, levels::LevelJson(level, 1));
  levels::LevelRig rig(resources.Root());
  std::string error;
  if (!rig.Load(1, error)) return {false, error, 0, 0, 0, {}};
  const std::optional<levels::BoardModel> model = levels::BoardModel::Build(level, error, rule);
  if (!model) return {false, error, 0, 0, 0, {}};
  return levels::CheckAgainstEngine(rig, *model, depth);
}

class EdgeBoardCheck : public ::testing::TestWithParam<testing::EdgeBoard> {};

// Every board of the search, not only the first swipe the model test names.
TEST_P(EdgeBoardCheck, TheModelPlaysEveryBoardAsTheEngineDoes) {
  const levels::EngineCheck check = Check(GetParam().level, levels::JunctionRule::StraightFirst, 100);
  EXPECT_TRUE(check.matched) << check.error;
  EXPECT_EQ(check.disagreementCount, 0) << Failures(GetParam().name, check);
  EXPECT_GT(check.moves, 0);
}

INSTANTIATE_TEST_SUITE_P(HandMade, EdgeBoardCheck, ::testing::ValuesIn(testing::EdgeBoards()),
                         ::pellora::testing::CaseName{});

// A model that prefers turns at a junction: the check names the level, the swipe, and what each
// side saw.
TEST(EngineCheckTest, AModelWithARuleBrokenOnPurposeFails) {
  const testing::EdgeBoard junction = testing::EdgeBoards()[4];
  ASSERT_STREQ(junction.name, "StraightBeforeTurn");
  const levels::EngineCheck check = Check(junction.level, levels::JunctionRule::TurnFirst, 100);
  ASSERT_TRUE(check.matched) << check.error;
  ASSERT_GT(check.disagreementCount, 0);
  const std::string text = levels::DisagreementText("Level_8", check.disagreements.front());
  EXPECT_EQ(text.rfind("Level_8: after [] the swipe Up: model: rest: balls (2.5, 1), holes 0; engine: won", 0), 0u)
      << text;
}

class ShippedLevelCheck : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelCheck, TheModelPlaysEveryBoardWithinReachAsTheEngineDoes) {
  const std::string name = "Level_" + std::to_string(GetParam());
  std::string error;
  const std::optional<levels::LevelSpec> level =
      levels::ReadLevel(std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels" / (name + ".json"), error);
  ASSERT_TRUE(level) << error;
  const std::optional<levels::BoardModel> model = levels::BoardModel::Build(*level, error);
  ASSERT_TRUE(model) << error;
  levels::LevelRig rig(PELLORA_RESOURCE_DIR);
  ASSERT_TRUE(rig.Load(GetParam(), error)) << error;
  const levels::EngineCheck check = levels::CheckAgainstEngine(rig, *model, ShippedDepth);
  EXPECT_TRUE(check.matched) << check.error;
  EXPECT_EQ(check.disagreementCount, 0) << Failures(name, check);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedLevelCheck, ::testing::Range(1, 51), ::pellora::testing::LevelCaseName{});

}  // namespace
}  // namespace pellora
