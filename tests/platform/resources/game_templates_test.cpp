/*
 * Reads the game's shipped templates with the game's own component types and checks that they
 * load, build and hold what the game expects. A template goes from JSON to a list of nodes through
 * LoadTemplate or ParseTemplate, and from there to objects through Build. The types have to be
 * registered before the first load, because the JSON refers to them by name. One test compares the
 * nodes of two resource folders without building them, and another feeds faulty JSON to check
 * where the errors point.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>

#include "board/ball.h"
#include "board/hole.h"
#include "board/tile.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/player.h"
#include "platform/render/camera.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/resources/template_parser.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "scenes/component_types.h"

namespace pellora {
namespace {

// The game's own templates, read with the game's registrations.
class GameTemplatesTest : public ::testing::Test {
 protected:
  // The member is initialised before this body runs, although it is declared below, so the
  // registry already exists. Registering here means that no test can load a template too early.
  GameTemplatesTest() { RegisterGameComponents(resources.Registry()); }

  Resources resources{PELLORA_RESOURCE_DIR};
};

TEST_F(GameTemplatesTest, EveryShippedTemplateLoadsAndBuilds) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.Root())) {
    if (entry.path().extension() != ".json") continue;
    // Templates are named without their extension and with forward slashes on each platform:
    // Levels/Level_3.json under the root becomes "Levels/Level_3".
    std::string path = std::filesystem::relative(entry.path(), resources.Root()).replace_extension().generic_string();
    SCOPED_TRACE(path);
    // Building is part of the check, as a template may parse and still fail to make its objects. A
    // failure is noted with the path from the trace and the walk goes on.
    EXPECT_NO_THROW(resources.Build(*resources.LoadTemplate(path)));
    ++count;
  }
  // Without this, a folder with no templates in it would pass with nothing checked.
  EXPECT_GT(count, 0);
}

TEST_F(GameTemplatesTest, ALevelHoldsItsTilesBallsAndHoles) {
  const auto level = resources.Build(*resources.LoadTemplate("Levels/Level_3"));
  const Level* root = level->GetComponent<Level>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->hintDir, (std::vector<Direction>{Direction::Up}));

  int tiles = 0;
  int players = 0;
  int holes = 0;
  for (const auto& child : level->Children()) {
    // The three checks on a child are independent, so one child may count as more than one kind.
    if (const Tile* tile = child->GetComponent<Tile>()) {
      ++tiles;
      ASSERT_FALSE(tile->paths.empty());
      // Looks at the first path alone, and at its points just when it is a turn.
      if (tile->paths[0].type == PathType::Turn) {
        EXPECT_EQ(tile->paths[0].checkPoints[0], Vector3(0, 0, -0.5f));
        EXPECT_EQ(tile->paths[0].checkPoints[1], Vector3(0.5f, 0, 0));
      }
    }
    if (child->GetComponent<Player>() != nullptr) {
      ++players;
      EXPECT_NE(child->GetComponent<Ball>(), nullptr);
      EXPECT_EQ(child->Tag(), "Ball");
    }
    // Searches below the child too, since the hole need not sit on the level's direct child as
    // tiles and players do here.
    if (child->GetComponentInChildren<Hole>() != nullptr) ++holes;
  }
  EXPECT_EQ(tiles, 4);
  EXPECT_EQ(players, 1);
  EXPECT_EQ(holes, 1);
}

TEST_F(GameTemplatesTest, TheGameSceneHasItsCameraAndManager) {
  const auto scene = resources.Build(*resources.LoadTemplate("Scenes/GameScene"));
  std::vector<std::string> names;
  for (const auto& child : scene->Children()) names.push_back(child->Name());
  // These four may stand in any order and among others, but the checks below use fixed places: the
  // camera has to be child 0 and the manager child 2.
  for (const char* expected : {"Main Camera", "TilesBg", "GameManager", "UIRoot"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  }
  EXPECT_EQ(scene->Children()[0]->Tag(), "MainCamera");
  EXPECT_NE(scene->Children()[0]->GetComponent<Camera>(), nullptr);
  EXPECT_NE(scene->Children()[2]->GetComponent<GameManager>(), nullptr);
}

// The baker writes the scene's panels into it, their references made to start at the scene's
// root: the baked scene must make the same objects, each reference naming the same object, as the
// scene with its panels in files of their own.
TEST_F(GameTemplatesTest, TheBakedGameSceneMakesWhatItsPanelsApartMake) {
  // A second set of resources, rooted at the folder above the source levels. It has a registry of
  // its own, which needs the same registrations.
  Resources source{std::filesystem::path(PELLORA_SOURCE_LEVELS).parent_path()};
  RegisterGameComponents(source.Registry());
  // The two references outlive the pointers returned here, so both Resources have to keep their
  // templates loaded until the test ends.
  const std::vector<TemplateNode>& baked = resources.LoadTemplate("Scenes/GameScene")->Nodes();
  const std::vector<TemplateNode>& apart = source.LoadTemplate("Scenes/GameScene")->Nodes();
  ASSERT_EQ(baked.size(), apart.size());
  // The object a field's k-th reference names, counted from the scene's root.
  const auto target = [](const FieldSetter& field, std::size_t k) {
    // Targets count from the field's base, so the sum is comparable between the two scenes: base 5
    // with target 2 and base 0 with target 7 both name node 7. The mark for no target is passed on
    // as it is, since adding a base would turn it into a different number.
    return field.targets[k] == BuildScope::kNoTarget ? BuildScope::kNoTarget : field.base + field.targets[k];
  };
  // Nodes are compared by index, so their order has to match as well. The sizes are asserted
  // before each inner loop because it indexes both lists.
  for (std::size_t i = 0; i < baked.size(); ++i) {
    SCOPED_TRACE(baked[i].name);
    EXPECT_EQ(baked[i].name, apart[i].name);
    EXPECT_EQ(baked[i].tag, apart[i].tag);
    EXPECT_EQ(baked[i].active, apart[i].active);
    EXPECT_EQ(baked[i].parent, apart[i].parent);
    EXPECT_EQ(baked[i].position, apart[i].position);
    EXPECT_EQ(baked[i].scale, apart[i].scale);
    ASSERT_EQ(baked[i].components.size(), apart[i].components.size());
    for (std::size_t c = 0; c < baked[i].components.size(); ++c) {
      const ComponentSpec& one = baked[i].components[c];
      const ComponentSpec& other = apart[i].components[c];
      // The types come from two registries, so they are compared by name and not by address.
      EXPECT_EQ(one.type->Name(), other.type->Name());
      ASSERT_EQ(one.fields.size(), other.fields.size());
      // Compares which objects the fields refer to. Plain values held by the fields are not
      // compared here.
      for (std::size_t f = 0; f < one.fields.size(); ++f) {
        ASSERT_EQ(one.fields[f].targets.size(), other.fields[f].targets.size());
        for (std::size_t k = 0; k < one.fields[f].targets.size(); ++k) {
          EXPECT_EQ(target(one.fields[f], k), target(other.fields[f], k)) << one.type->Name() << " field " << f;
        }
      }
    }
  }
}

TEST_F(GameTemplatesTest, SegmentFaultsAreNamedDownToTheCheckPoint) {
  // Two empty children put the faulty tile at index 2, and a valid straight path puts the fault at
  // paths[1], so a wrong index at either level would show. The hint mixes a name with a number,
  // which is accepted.
  const std::string bytes = R"({"components": [{"type": "Level", "hintDir": ["Up", 3]}], "children": [{}, {},
    {"components": [{"type": "Tile", "paths": [
      {"type": "Straight", "checkPoints": [[0, 0, -0.5], [0, 0, 0.5]]},
      {"type": "Turn", "checkPoints": [[0, 0, -0.5], [0.5, 0, 0], [0, 0, 0]]}]}]}]})";
  try {
    ParseTemplate("Levels/Level_3", bytes, resources.Registry());
    FAIL() << "no error";
  } catch (const ResourceError& error) {
    EXPECT_STREQ(error.what(),
                 "Levels/Level_3.json: children[2].components[0].paths[1].checkPoints: expected 2 entries, got 3");
  }
  for (const auto& [field, message] : std::vector<std::pair<std::string, std::string>>{
           {R"("hintDir": ["Up", "North"])", R"(hintDir[1]: unknown name "North" (expected Up, Down, Left or Right))"},
           {R"("hintDir": [4])", "hintDir[0]: no value 4 (expected Up, Down, Left or Right)"},
       }) {
    try {
      ParseTemplate("Levels/Level_3", R"({"components": [{"type": "Level", )" + field + "}]}", resources.Registry());
      ADD_FAILURE() << field;
    } catch (const ResourceError& error) {
      // Looks for the message anywhere in the text, because the file and the path to the field
      // come before it.
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
  // The numbers are accepted as well as the names.
  const auto level = ParseTemplate("Levels/Level_3", R"({"components": [{"type": "Level", "hintDir": [3, "Left"]}],
        "children": [{"components": [{"type": "Tile", "paths": [{"type": 1}]}]}]})",
                                   resources.Registry());
  // Builds the template to see the converted values: 3 becomes Right in hintDir, and 1 becomes
  // Turn as a path's type.
  const auto built = level->Build();
  EXPECT_EQ(built->GetComponent<Level>()->hintDir, (std::vector<Direction>{Direction::Right, Direction::Left}));
  EXPECT_EQ(built->Children()[0]->GetComponent<Tile>()->paths[0].type, PathType::Turn);
}

}  // namespace
}  // namespace pellora
