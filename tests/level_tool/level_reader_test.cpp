/*
 * Checks the reader and the writer of level files against each other. Files from the source folder
 * and randomly generated boards are read into a spec, written out again and compared as text, so a
 * detail lost in either direction shows up as a difference. A second test feeds the reader faulty
 * files and checks that it gives no level and reports an error naming both the file and the fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/level_tool/scratch_levels.h"
#include "tools/levels/generator.h"
#include "tools/levels/level_reader.h"

namespace pellora {
namespace {

// A file that cannot be opened gives an empty string, not an error; the read asserted before the
// comparison is what reports a missing level.
std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A board read back writes the same template again: every turned tile, junction, ball, hole and
// hint as it was, for the shipped levels as written (the build's copy is compacted) and for random
// boards with every kind of tile.
TEST(LevelReaderTest, ReadsBackWhatTheToolWrites) {
  for (int n = 1; n <= 50; ++n) {
    const std::filesystem::path file =
        std::filesystem::path(PELLORA_SOURCE_LEVELS) / ("Level_" + std::to_string(n) + ".json");
    std::string error;
    const std::optional<levels::LevelSpec> level = levels::ReadLevel(file, error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(levels::LevelJson(*level, n), Text(file)) << "Level_" << n;
  }
  // Every random board goes through the same Level_1.json, overwritten each time round, so each
  // must be read back before the next is written.
  const testing::ScratchLevels scratch;
  levels::GeneratorShape shape;
  shape.columns = 7;
  shape.rows = 9;
  shape.balls = 8;
  shape.holes = 4;
  shape.joinChance = 0.9;
  levels::Generator generator(5);
  for (int board = 0; board < 20; ++board) {
    levels::LevelSpec level = generator.Next(shape);
    // The hints are set by hand so that the hint list is part of the round trip whatever the
    // generator put there.
    level.hints = {Direction::Left, Direction::Up};
    scratch.Write(1, levels::LevelJson(level, 1));
    std::string error;
    const std::optional<levels::LevelSpec> read = levels::ReadLevel(scratch.Root() / "Levels" / "Level_1.json", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(levels::LevelJson(*read, 1), levels::LevelJson(level, 1)) << "board " << board;
    // Equal text alone would miss anything the writer leaves out, so the two specs are compared by
    // canonical form too.
    EXPECT_EQ(levels::CanonicalForm(*read), levels::CanonicalForm(level)) << "board " << board;
  }
}

TEST(LevelReaderTest, NamesTheFileAndTheFault) {
  const std::string tile = R"({ "template": "Board/Tile_Straight", "position": [0, 0, 0] })";
  const std::string player = R"({ "template": "Board/PlayerBall", "position": [0, 0, 0.5] })";
  // Nothing is added between the pieces: a hint brings its own quotes and the children their own
  // commas. Empty hints give a valid empty list.
  const auto level = [](const std::string& hints, const std::string& children) {
    return R"({ "name": "Level_1", "components": [{ "type": "Level", "hintDir": [)" + hints + R"(] }], "children": [)" +
           children + "] }";
  };
  const struct {
    const char* fault;
    std::string json;
    std::string message;
  } cases[] = {
      {"not JSON", "{ \"name\": ", "parse error"},
      {"a hint that is no direction", level(R"("Sideways")", tile + "," + player), "\"Sideways\", not a direction"},
      {"a child of another kind",
       level("", tile + "," + player + R"(, { "template": "Board/Spring", "position": [0, 0, 0] })"),
       "\"Board/Spring\""},
      {"a turn point off the edges",
       level("", R"({ "name": "Tile_Junction", "position": [0, 0, 0], "components": [{ "type": "Tile", "paths": [
          { "type": "Straight", "checkPoints": [[0, 0, -0.5], [0, 0, 0.5]] },
          { "type": "Turn", "checkPoints": [[0, 0, -0.4], [0.5, 0, 0]] }] }] },)" +
                     player),
       "not a tile edge's middle"},
      {"a quarter turn and a bit",
       level("", R"({ "template": "Board/Tile_Turn", "position": [0, 0, 0], "rotation": [0, 45, 0] },)" + player),
       "not a multiple of 90"},
      {"no player ball", level("", tile), "not exactly one player ball"},
      {"two player balls", level("", tile + "," + player + "," + player), "not exactly one player ball"},
  };
  const testing::ScratchLevels scratch;
  const std::filesystem::path file = scratch.Root() / "Levels" / "Level_1.json";
  for (const auto& c : cases) {
    scratch.Write(1, c.json);
    std::string error;
    EXPECT_FALSE(levels::ReadLevel(file, error)) << c.fault;
    EXPECT_NE(error.find(file.string()), std::string::npos) << c.fault << ": " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.fault << ": " << error;
  }
  // Level 9 is never written to the scratch folder, so this is the missing file rather than a
  // malformed one.
  std::string error;
  EXPECT_FALSE(levels::ReadLevel(scratch.Root() / "Levels" / "Level_9.json", error));
  EXPECT_NE(error.find("Level_9.json: cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace pellora
