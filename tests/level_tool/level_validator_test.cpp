/*
 * Checks that a level breaking a rule of the board is refused when it is loaded, with a message
 * that names the piece and the rule. Each level is put together from JSON fragments, written to a
 * scratch folder and loaded through a LevelRig, whose error text is then searched for the expected
 * words. The fragments carry their own commas and are joined in a fixed order, because the
 * expected messages name pieces by their index among the children. Separate tests cover faults of
 * the root object, pieces that would start the game inside a level, and one level that must load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/level_tool/scratch_levels.h"
#include "tools/levels/level_rig.h"

namespace pellora {
namespace {

using testing::LevelOf;

// Three straights end to end along Z, with segment ends at -0.5, 0.5, 1.5 and 2.5. They take
// children[0] to children[2], so a piece added right after them is children[3]. The text ends in a
// comma, so another child must follow it.
const std::string Track =
    R"({"template": "Board/Tile_Straight", "position": [0, 0, 0]},
       {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
       {"template": "Board/Tile_Straight", "position": [0, 0, 2]},)";
// Rests on the near end of the first tile. It has no comma on either side: Track brings the one
// before it and whatever follows brings its own.
const std::string Player = R"({"template": "Board/PlayerBall", "position": [0, 0, -0.5]})";
// Starts with a comma, so it can only come after another child. In Track + Player + Goal the
// player is children[3] and the hole children[4], which makes the next piece added children[5].
const std::string Goal = R"(, {"template": "Board/Hole", "position": [0, 0, 2]})";

// A tile with the given segments, ending in a comma so that it goes between Track and Player. The
// default place is the next one after the track: a segment starting at z = -0.5 in the tile starts
// at 2.5 on the board, where the last straight ends, so that end meets its neighbour and the fault
// under test is the one reported.
std::string Custom(const std::string& paths, const std::string& position = "[0, 0, 3]") {
  return R"({"name": "Odd", "position": )" + position + R"(, "components": [{"type": "Tile", "paths": [)" + paths +
         "]}]},";
}

// The player ball at its usual place with more keys of its own.
std::string PlayerWith(const std::string& keys) {
  // The keys go on top of what the template gives. The expected messages show how scale and
  // collider combine: the ball's own radius of 0.225 scaled by 3e38 is 6.75e+37, and scaled by
  // 1e-30 it is 2.25e-31, while a collider radius of 5 set here replaces the 0.225 and is reported
  // as 5.
  return R"({"template": "Board/PlayerBall", "position": [0, 0, -0.5], )" + keys + "}";
}

// One segment and eight more make nine, one above the limit of eight. Each is a valid straight by
// itself, so only their number is at fault.
std::string NineSegments() {
  std::string paths = R"({"type": "Straight", "checkPoints": [[0, 0, -0.5], [0, 0, 0.5]]})";
  for (int i = 0; i < 8; ++i) paths += R"(, {"type": "Straight", "checkPoints": [[0, 0, -0.5], [0, 0, 0.5]]})";
  return paths;
}

// Its radius of 0.45 lies within the allowed 0.25 to 0.5, so a hole built with it can be at fault
// only through its trigger.
const std::string Cup = R"({"name": "Cup", "components": [{"type": "HoleCup", "radius": 0.45, "depth": 0.7}]})";

// Board/Hole at the end of Track, its Goal's capsule trigger of the given size.
std::string HoleWithTrigger(float radius, float height) {
  // The cup comes first and the Goal second, which is why messages about this hole name
  // children[1] of it. The sizes are written with six decimals, so 5 becomes 5.000000, which JSON
  // reads as the same number.
  return R"(, {"name": "Hole", "position": [0, 0, 2], "children": [)" + Cup +
         R"(, {"name": "Goal", "components": [{"type": "Hole"}, {"type": "CapsuleCollider", "isTrigger": true, "radius": )" +
         std::to_string(radius) + R"(, "height": )" + std::to_string(height) + R"(, "direction": 1}]}]})";
}

// One faulty level. The fault doubles as the test's name, so it must be unique in the list and
// made of letters, digits and underscores only, as GoogleTest demands of parameter names.
struct Broken {
  const char* fault;
  // The children's text alone; LevelOf puts the level around it. The order of the pieces here
  // decides the indices in the message.
  std::string children;
  // What the log line says after "Cannot load level 1: Levels/Level_1.json: ".
  const char* message;
  // GoogleTest finds this by argument lookup and prints the fault's name for the parameter;
  // without it the struct would be shown as raw bytes.
  friend void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.fault; }
};

class LevelValidatorTest : public ::testing::TestWithParam<Broken> {};

TEST_P(LevelValidatorTest, TheGameRefusesTheLevelAndSaysWhy) {
  // Declared before the rig and so destroyed after it, which keeps the folder in place for as long
  // as the rig lives.
  const testing::ScratchLevels resources;
  resources.Write(1, LevelOf(GetParam().children));
  levels::LevelRig rig(resources.Root());
  std::string error;
  EXPECT_FALSE(rig.Load(1, error));
  EXPECT_FALSE(rig.Levels().curLevel) << "nothing of the level stays in play";
  // The message is searched for right behind the prefix, so it must be the start of the reported
  // fault, but it may stop short of its end. Several cases leave out the closing words that
  // another case already checks.
  EXPECT_NE(error.find(std::string("Cannot load level 1: Levels/Level_1.json: ") + GetParam().message),
            std::string::npos)
      << error;
  // The first line break must also be the last character. An empty report would slip through,
  // since its size less one wraps round to npos, but the search above has failed by then.
  EXPECT_EQ(error.find('\n'), error.size() - 1) << "one fault, one line: " << error;
}

// Each case departs from a sound level in one respect, with numbers chosen so that no other rule
// is the one to answer. In EndMeetingNothing the straight at z = 3 is turned by 90 degrees, so its
// ends lie at x = -0.5 and 0.5 and none is left at z = 2.5. In TriggerReachingThePlayer the
// trigger's 0.3 stays inside the cup's 0.45, yet 0.3 and the ball's 0.225 make 0.525, more than
// the 0.5 between hole and ball. A new case needs its indices counted from the order in which its
// pieces are joined.
INSTANTIATE_TEST_SUITE_P(
    OneFaultEach, LevelValidatorTest,
    ::testing::Values(
        Broken{"TileOffTheGrid",
               R"({"template": "Board/Tile_Straight", "position": [3.5, 0, 0]},)" + Track + Player + Goal,
               "children[0] Tile_Straight at (3.5, 0, 0): a tile's centre must have whole-number X and Z at y = 0"},
        Broken{"TileRaised", R"({"template": "Board/Tile_Straight", "position": [3, 1, 0]},)" + Track + Player + Goal,
               "children[0] Tile_Straight at (3, 1, 0): a tile's centre must have whole-number X and Z at y = 0"},
        Broken{"TileTurnedByFortyFive",
               R"({"template": "Board/Tile_Straight", "position": [3, 0, 0], "rotation": [0, 45, 0]},)" + Track +
                   Player + Goal,
               "children[0] Tile_Straight at (3, 0, 0): a tile may only be rotated by a multiple of 90 degrees about "
               "the vertical axis"},
        Broken{"TileTilted",
               R"({"template": "Board/Tile_Straight", "position": [3, 0, 0], "rotation": [90, 0, 0]},)" + Track +
                   Player + Goal,
               "children[0] Tile_Straight at (3, 0, 0): a tile may only be rotated by a multiple of 90 degrees"},
        Broken{
            "TwoTilesOnOnePlace",
            Track + R"({"template": "Board/Tile_Straight", "position": [0, 0, 1]},)" + Player + Goal,
            "children[3] Tile_Straight at (0, 0, 1): lies on the same place as children[1] Tile_Straight at (0, 0, 1)"},
        Broken{"StraightWithCoincidingEnds",
               Track + Custom(R"({"type": "Straight", "checkPoints": [[0, 0, -0.5], [0, 0, -0.5]]})") + Player + Goal,
               "children[3] Odd at (0, 0, 3): straight segment 0: its ends coincide at (0, 0, -0.5), so it has fewer "
               "than two points"},
        Broken{"StraightEndInsideTheTile",
               Track + Custom(R"({"type": "Straight", "checkPoints": [[0, 0, -0.5], [0, 0, 0.25]]})") + Player + Goal,
               "children[3] Odd at (0, 0, 3): straight segment 0: its ends (0, 0, -0.5) and (0, 0, 0.25) must be "
               "midpoints of the tile's edges"},
        Broken{"DiagonalStraight",
               Track + Custom(R"({"type": "Straight", "checkPoints": [[0, 0, -0.5], [0.5, 0, 0]]})") + Player + Goal,
               "children[3] Odd at (0, 0, 3): straight segment 0 from (0, 0, -0.5) to (0.5, 0, 0) is not parallel to X "
               "or Z"},
        Broken{"TurnWithOtherCheckPoints",
               Track + Custom(R"({"type": "Turn", "checkPoints": [[0, 0, -0.5], [-0.5, 0, 0]]})") + Player + Goal,
               "children[3] Odd at (0, 0, 3): turn segment 0: check points must be (0, 0, -0.5) and (0.5, 0, 0), got "
               "(0, 0, -0.5) and (-0.5, 0, 0)"},
        Broken{
            "EndMeetingNothing",
            Track + R"({"template": "Board/Tile_Straight", "position": [0, 0, 3], "rotation": [0, 90, 0]},)" + Player +
                Goal,
            "children[2] Tile_Straight at (0, 0, 2): segment 0 ends at (0, 0, 2.5), where the neighbouring children[3] "
            "Tile_Straight at (0, 0, 3) has no segment end"},
        Broken{"NoPlayer", Track + R"({"template": "Board/Ball", "position": [0, 0, -0.5]})" + Goal,
               "balls: no ball carries Player; exactly one must"},
        Broken{"TwoPlayers", Track + Player + R"(, {"template": "Board/PlayerBall", "position": [0, 0, 0.5]})" + Goal,
               "balls: 2 balls carry Player, exactly one must"},
        Broken{"BallBetweenEnds", Track + R"({"template": "Board/PlayerBall", "position": [0, 0, 0]})" + Goal,
               "children[3] PlayerBall at (0, 0, 0): a ball must rest on a segment end, and (0, 0, 0) is none"},
        Broken{"TwoBallsOnOnePoint",
               Track + Player + R"(, {"template": "Board/Ball", "position": [0, 0, -0.5]})" + Goal,
               "children[4] Ball at (0, 0, -0.5): rests on the same point as children[3] PlayerBall at (0, 0, -0.5)"},
        Broken{
            "HoleAtATurnsCentre",
            Track + R"({"template": "Board/Tile_Turn", "position": [2, 0, 0], "rotation": [0, 180, 0]},)" + Player +
                R"(, {"template": "Board/Hole", "position": [2, 0, 0]})",
            "children[5].children[1] Goal at (2, 0, 0): a hole must lie on a segment's path, and (2, 0, 0) is on none"},
        Broken{"NoHoles", Track + Player, "holes: the level has none; it needs at least one, or it never ends"},
        Broken{"PlayerOnAHole", Track + Player + R"(, {"template": "Board/Hole", "position": [0, 0, -0.5]})",
               "children[3] PlayerBall at (0, 0, -0.5): starts on children[4].children[1] Goal at (0, 0, -0.5), so it "
               "drops in before any swipe"},
        Broken{"HugeBall", Track + PlayerWith(R"("scale": [3e38, 3e38, 3e38])") + Goal,
               "children[3] PlayerBall at (0, 0, -0.5): its collider's radius in the world is 6.75e+37; it must be "
               "from 0.2 to below 0.25"},
        Broken{"BallOfNoSize", Track + PlayerWith(R"("scale": [0, 0, 0])") + Goal,
               "children[3] PlayerBall at (0, 0, -0.5): its collider's radius in the world is 0;"},
        Broken{"HugeCollider", Track + PlayerWith(R"("components": [{"type": "SphereCollider", "radius": 5}])") + Goal,
               "children[3] PlayerBall at (0, 0, -0.5): its collider's radius in the world is 5;"},
        Broken{"BallWithoutCollider",
               Track + R"({"name": "Bare", "tag": "Ball", "position": [0, 0, -0.5],
                           "components": [{"type": "Ball"}, {"type": "Player"}]})" +
                   Goal,
               "children[3] Bare at (0, 0, -0.5): a ball needs a SphereCollider that is no trigger"},
        Broken{"InactiveBall",
               Track + Player + R"(, {"template": "Board/Ball", "position": [0, 0, 0.5], "active": false})" + Goal,
               "children[4] Ball at (0, 0, 0.5): is inactive, so the game would leave it out of play"},
        Broken{
            "InactiveTile",
            Track + R"({"template": "Board/Tile_Straight", "position": [0, 0, 3], "active": false},)" + Player + Goal,
            "children[3] Tile_Straight at (0, 0, 3): is inactive, so the game would leave it out of play"},
        Broken{"InactiveHole",
               Track + Player + Goal + R"(, {"template": "Board/Hole", "position": [0, 0, 1], "active": false})",
               "children[5].children[1] Goal at (0, 0, 1): is inactive, so the game would leave it out of play"},
        Broken{"GameManagerInALevel",
               Track + Player + Goal + R"(, {"name": "Boss", "components": [{"type": "GameManager"}]})",
               "children[5] Boss at (0, 0, 0): carries a component of type GameManager, which has no place in a level"},
        Broken{"CupOfNoSize",
               Track + Player + Goal + R"(, {"name": "Pit", "components": [{"type": "HoleCup", "radius": 0}]})",
               "children[5].components[0].radius: must be above 0"},
        Broken{"CupOfNoDepth",
               Track + Player + Goal + R"(, {"name": "Pit", "components": [{"type": "HoleCup", "depth": -1}]})",
               "children[5].components[0].depth: must be above 0"},
        Broken{"BallFarOffTheBoard",
               Track + Player + Goal + R"(, {"template": "Board/Ball", "position": [1.8e19, 0, 0]})",
               "children[5] Ball at (1.8e+19, 0, 0): a ball must rest on a segment end, and (1.8e+19, 0, 0) is none"},
        Broken{"TooManySegments", Track + Custom(NineSegments()) + Player + Goal,
               "children[3].components[0].paths: a tile has at most 8 segments"},
        // Sizes the tracks are not made for: the ball rolls past its hole or never ends.
        Broken{"BallColliderOfAlmostNoSize",
               Track + PlayerWith(R"("components": [{"type": "SphereCollider", "radius": 1e-38}])") + Goal,
               "children[3] PlayerBall at (0, 0, -0.5): its collider's radius in the world is 1e-38; it must be from "
               "0.2 to below 0.25"},
        Broken{"BallScaledToAlmostNothing", Track + PlayerWith(R"("scale": [1e-30, 1e-30, 1e-30])") + Goal,
               "children[3] PlayerBall at (0, 0, -0.5): its collider's radius in the world is 2.25e-31;"},
        Broken{"BallAThirdSmaller",
               Track + PlayerWith(R"("components": [{"type": "SphereCollider", "radius": 0.15}])") + Goal,
               "children[3] PlayerBall at (0, 0, -0.5): its collider's radius in the world is 0.15;"},
        Broken{"HoleScaledAMillionTimes",
               Track + Player + R"(, {"template": "Board/Hole", "position": [0, 0, 2], "scale": [1e6, 1e6, 1e6]})",
               "children[4].children[1] Goal at (0, 0, 2): its cup's radius in the world is 450000; it must be from "
               "0.25 to 0.5"},
        Broken{"TriggerWiderThanItsCup", Track + Player + HoleWithTrigger(5, 10),
               "children[4].children[1] Goal at (0, 0, 2): its trigger reaches 5 from the hole, past its cup's "
               "radius of 0.45"},
        Broken{"TriggerReachingThePlayer",
               Track + Player + R"(, {"name": "Hole", "position": [0, 0, 0], "children": [)" + Cup +
                   R"(, {"name": "Goal", "components": [{"type": "Hole"}, {"type": "SphereCollider", "isTrigger": true,
                          "radius": 0.3}]}]})",
               "children[3] PlayerBall at (0, 0, -0.5): starts on children[4].children[1] Goal at (0, 0, 0), so it "
               "drops in before any swipe"},
        Broken{"HoleWithoutACup",
               Track + Player +
                   R"(, {"name": "Goal", "position": [0, 0, 2], "components": [{"type": "Hole"},
                      {"type": "SphereCollider", "isTrigger": true, "radius": 0.02}]})",
               "children[4] Goal at (0, 0, 2): a hole needs a HoleCup beside its trigger"},
        Broken{"BallThatGravityPulls",
               Track + PlayerWith(R"("components": [{"type": "Rigidbody", "constraints": "FreezeRotation"}])") + Goal,
               "children[3] PlayerBall at (0, 0, -0.5): gravity would pull its body off the board at the start"},
        Broken{
            "TileThatGravityPulls",
            Track + Player + Goal +
                R"(, {"template": "Board/Tile_Straight", "position": [0, 0, 3], "components": [{"type": "Rigidbody"}]})",
            "children[5] Tile_Straight at (0, 0, 3): gravity would pull its body off the board at the start"}),
    [](const ::testing::TestParamInfo<Broken>& test) { return test.param.fault; });

// The root is written out here instead of through LevelOf, because it is the root that differs.
// The children are the sound ones and keep their places relative to it, so the shift by 1 along X
// is the only fault.
TEST(LevelValidatorRootTest, ARootMovedOffTheOriginIsRefused) {
  const testing::ScratchLevels resources;
  resources.Write(1, R"({"name": "L", "position": [1, 0, 0], "components": [{"type": "Level"}], "children": [)" +
                         Track + Player + Goal + "]}");
  levels::LevelRig rig(resources.Root());
  std::string error;
  EXPECT_FALSE(rig.Load(1, error));
  EXPECT_NE(error.find("root: must stay at the origin, unrotated and unscaled"), std::string::npos) << error;
}

// The root holds Level and nothing else: a Hole there is counted but never reached, and a game
// manager or the whole game scene in a level would start the game again inside it. Refused
// before any of it runs.
TEST(LevelValidatorRootTest, ARootOrALevelCarryingAnythingButPiecesIsRefusedBeforeItRuns) {
  // Here the text is the whole level, root included, unlike the children of Broken. The first
  // three cases change the root's components; the last keeps a proper root and puts the whole game
  // scene among the children.
  const struct {
    std::string level;
    const char* message;
  } cases[] = {
      {R"({"name": "L", "components": [{"type": "Level"}, {"type": "Hole"}], "children": [)" + Track + Player + Goal +
           "]}",
       "root: carries a component of type Hole; the root holds only Level"},
      {R"({"name": "L", "components": [{"type": "Level"}, {"type": "GameManager"}], "children": [)" + Track + Player +
           Goal + "]}",
       "root: carries a component of type GameManager"},
      {R"({"name": "L", "children": [)" + Track + Player + Goal + "]}", "root: carries no Level component"},
      {LevelOf(Track + Player + Goal + R"(, {"template": "Scenes/GameScene"})"),
       "children[5].children[2] GameManager at (0, 0, 0): carries a component of type GameManager"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Folder and rig are made anew for each case and gone before the next, so there is one engine
    // at a time and no log lines carry over.
    const testing::ScratchLevels resources;
    resources.Write(1, c.level);
    levels::LevelRig rig(resources.Root());
    // Whatever the engine logged while starting up is left out of the search below; only lines
    // from the load onwards count.
    const std::size_t linesBefore = rig.GetEngine().GetLog().Lines().size();
    std::string error;
    EXPECT_FALSE(rig.Load(1, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // A whole scene among the children may break many rules at once, so more than one line is
    // allowed here, but the number of lines must stay limited however much is wrong.
    EXPECT_LE(std::count(error.begin(), error.end(), '\n'), 21) << "a bounded report";
    // Code that waits for the next frame to start would not show up straight after the load, so
    // one frame is run before the log is searched for the game's opening line.
    rig.GetEngine().RunFrame(1.0f / 60.0f);
    for (std::size_t i = linesBefore; i < rig.GetEngine().GetLog().Lines().size(); ++i) {
      EXPECT_EQ(rig.GetEngine().GetLog().Lines()[i].find("Game Start"), std::string::npos)
          << "the level's own code ran";
    }
  }
}

// The counterpart to the refusals: the plain Track, Player and Goal that the faulty levels are
// built from must load. If this fails, a refusal above may come from the shared pieces and not
// from the fault its case names.
TEST(LevelValidatorRootTest, ALevelThatKeepsTheRulesLoads) {
  const testing::ScratchLevels resources;
  resources.Write(1, LevelOf(Track + Player + Goal));
  levels::LevelRig rig(resources.Root());
  std::string error;
  EXPECT_TRUE(rig.Load(1, error)) << error;
}

}  // namespace
}  // namespace pellora
