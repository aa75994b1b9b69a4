/*
 * Runs the whole path from a JSON file to live objects: each fixture test writes templates into a
 * scratch root, loads them through the engine's Resources and inspects what Build or Instantiate
 * returns. The cases cover field values and defaults, overrides on included templates, references,
 * caching, limits on inclusion, and which paths and files are refused. Build gives a detached tree
 * with no hooks run, while Instantiate puts the tree into a scene and wakes it. One separate test
 * checks ComponentRegistry without an engine.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "tests/platform/resources/resource_fixture.h"

namespace pellora {
namespace {

using testing::Color;
using testing::Extra;
using testing::Marker;
using testing::Probe;

class TemplateBuildTest : public ::testing::Test {
 protected:
  // The body runs after all members are constructed, so the engine and its registry already exist
  // here. The test types join whatever the engine registered by itself.
  TemplateBuildTest() { testing::RegisterTestComponents(resources().Registry()); }

  Resources& resources() { return engine.GetResources(); }
  // The template handle is a temporary that lives to the end of the full expression, so Build
  // reads a live template. The caller owns the returned root, and with it the tree.
  std::unique_ptr<GameObject> Build(std::string_view path) {
    return resources().Build(*resources().LoadTemplate(path));
  }
  // Gives the message of the ResourceError that loading throws, or "" when the template loads. An
  // exception of another type is not caught here and fails the test.
  std::string ErrorOf(std::string_view path) {
    try {
      resources().LoadTemplate(path);
    } catch (const ResourceError& error) {
      return error.what();
    }
    return "";
  }

  // Must stay above engine: members are constructed in declaration order and the engine's
  // initialiser reads this path. Destruction runs in reverse, so the engine is gone before its
  // folder is.
  testing::ResourceRoot root;
  Engine engine{root.Path()};
};

// The bounds-checked at() turns a missing child into an exception that fails the test, where plain
// indexing would read past the end.
GameObject& Child(const GameObject& parent, std::size_t index) { return *parent.Children().at(index); }

// References have tests of their own below; this one covers the plain values. Color is given once
// as the number 7 and once as the name "Green", and the second spot is an empty record.
TEST_F(TemplateBuildTest, EveryKindOfFieldIsSet) {
  root.Write("All.json", R"({
    "name": "Root", "tag": "Thing", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{"type": "Probe", "flag": true, "count": -4, "speed": 1.5, "label": "hello",
      "offset": [0.5, 0, -0.5], "turn": [90, 0, 0], "weights": [1, 2.5], "ends": [[0, 0, -0.5], [0.5, 0, 0]],
      "color": 7, "spots": [{"at": [1, 0, 0], "color": "Green", "marks": [3, 4]}, {}]}],
    "children": [{"name": "Off", "active": false}]
  })");
  const auto built = Build("All");
  EXPECT_EQ(built->Name(), "Root");
  EXPECT_EQ(built->Tag(), "Thing");
  EXPECT_EQ(built->transform().LocalPosition(), Vector3(1, 2, 3));
  // A rotation in JSON is three Euler angles in degrees, so [0, 90, 0] has to match
  // Quaternion::Euler(0, 90, 0). The turn field of Probe is read the same way.
  EXPECT_EQ(built->transform().LocalRotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(built->transform().LocalScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(Child(*built, 0).ActiveSelf());
  // The child gives no tag and does not take "Thing" from its parent.
  EXPECT_EQ(Child(*built, 0).Tag(), "Untagged");

  const Probe& probe = *built->GetComponent<Probe>();
  EXPECT_TRUE(probe.flag);
  EXPECT_EQ(probe.count, -4);
  EXPECT_FLOAT_EQ(probe.speed, 1.5f);
  EXPECT_EQ(probe.label, "hello");
  EXPECT_EQ(probe.offset, Vector3(0.5f, 0, -0.5f));
  EXPECT_EQ(probe.turn, Quaternion::Euler(90, 0, 0));
  EXPECT_EQ(probe.weights, (std::vector<float>{1.0f, 2.5f}));
  EXPECT_EQ(probe.ends[0], Vector3(0, 0, -0.5f));
  EXPECT_EQ(probe.ends[1], Vector3(0.5f, 0, 0));
  EXPECT_EQ(probe.color, Color::Blue);
  // Fatal on purpose, since the lines below index into spots and would read out of range if an
  // entry were lost.
  ASSERT_EQ(probe.spots.size(), 2u);
  EXPECT_EQ(probe.spots[0].at, Vector3(1, 0, 0));
  EXPECT_EQ(probe.spots[0].color, Color::Green);
  EXPECT_EQ(probe.spots[0].marks, (std::vector<int>{3, 4}));
  // What a record leaves out keeps the record's defaults.
  EXPECT_EQ(probe.spots[1].color, Color::Red);
  EXPECT_TRUE(probe.spots[1].marks.empty());
}

TEST_F(TemplateBuildTest, DefaultsForAnEmptyObject) {
  root.Write("Empty.json", "{}");
  const auto built = Build("Empty");
  EXPECT_EQ(built->Name(), "GameObject");
  EXPECT_EQ(built->Tag(), "Untagged");
  EXPECT_TRUE(built->ActiveSelf());
  EXPECT_EQ(built->transform().LocalPosition(), Vector3::Zero());
  EXPECT_EQ(built->transform().LocalScale(), Vector3::One());
  EXPECT_TRUE(built->Components().empty());
  EXPECT_TRUE(built->Children().empty());
}

// The root's count of 9 differs from both the default 0 and the -1 that marks a hook that never
// ran, so countWhenCreated shows that fields are filled in before OnCreated.
TEST_F(TemplateBuildTest, BuildRunsNoHookAndInstantiateWakesWithFieldsAlreadySet) {
  root.Write("P.json", R"({"components": [{"type": "Probe", "count": 9}],
                          "children": [{"active": false, "components": [{"type": "Probe", "count": 1}]}]})");
  const auto tmpl = resources().LoadTemplate("P");
  const auto detached = resources().Build(*tmpl);
  // GetComponent finds the component although the tree is detached and was never woken.
  EXPECT_EQ(detached->GetComponent<Probe>()->createdCount, 0);

  // Uses the same template as the detached build above, so a template can be used again after a
  // build and the new tree starts from its own fresh values.
  GameObject& instance = resources().Instantiate(*tmpl, engine.Scenes().ActiveScene());
  const Probe& probe = *instance.GetComponent<Probe>();
  EXPECT_EQ(probe.createdCount, 1);
  EXPECT_EQ(probe.countWhenCreated, 9);
  EXPECT_EQ(instance.GetScene(), &engine.Scenes().ActiveScene());
  // A hidden object's components wake when it is first shown.
  EXPECT_EQ(Child(instance, 0).GetComponent<Probe>()->createdCount, 0);
}

// Inclusion is two levels deep here: Outer.json includes Middle, which includes Base. What a node
// leaves out comes from the level below. Scale stays at Base's [3, 3, 3] and the tag at "Kept",
// the name goes from "Base" through "Middle" to "Outer", and the position [9, 9, 9] is replaced as
// a whole by [1, 0, 2].
TEST_F(TemplateBuildTest, AnIncludedTemplateTakesTheOverridesOfTheNodeThatIncludesIt) {
  root.Write("Parts/Base.json", R"({"name": "Base", "tag": "Kept", "position": [9, 9, 9], "scale": [3, 3, 3],
    "components": [{"type": "Probe", "count": 1, "label": "base"}, {"type": "Marker", "value": 1}],
    "children": [{"name": "Model"}]})");
  root.Write("Parts/Middle.json", R"({"template": "Parts/Base", "name": "Middle",
    "components": [{"type": "Marker", "value": 2}], "children": [{"name": "FromMiddle"}]})");
  root.Write("Outer.json", R"({"children": [
    {"template": "Parts/Middle", "name": "Outer", "position": [1, 0, 2], "rotation": [0, 90, 0], "active": false,
     "components": [{"type": "Probe", "count": 5}, {"type": "Extra"}, {"type": "Probe", "label": "second"}],
     "children": [{"name": "FromOuter"}]},
    {"template": "Parts/Base"}]})");

  const auto built = Build("Outer");
  ASSERT_EQ(built->Children().size(), 2u);
  const GameObject& outer = Child(*built, 0);
  EXPECT_EQ(outer.Name(), "Outer");
  EXPECT_EQ(outer.Tag(), "Kept");
  EXPECT_FALSE(outer.ActiveSelf());
  EXPECT_EQ(outer.transform().LocalPosition(), Vector3(1, 0, 2));
  EXPECT_EQ(outer.transform().LocalRotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(outer.transform().LocalScale(), Vector3(3, 3, 3));

  // Probe and Marker come from the base with the overrides on top, in the base's order; the
  // types the base lacks follow. Naming an included type twice sets both on the included one.
  const auto& components = outer.Components();
  // Included Probe and Marker plus the new Extra make three. A fourth would mean that the second
  // Probe entry had been added as a component of its own.
  ASSERT_EQ(components.size(), 3u);
  const auto* probe = dynamic_cast<const Probe*>(components[0].get());
  ASSERT_NE(probe, nullptr);
  // The first Probe entry sets only count and the second only label. The 5 must survive the second
  // entry, as overrides work field by field and do not reset the rest.
  EXPECT_EQ(probe->count, 5);
  EXPECT_EQ(probe->label, "second");
  // The 2 comes from Middle, the level between, since Outer has no Marker entry.
  EXPECT_EQ(dynamic_cast<const Marker*>(components[1].get())->value, 2);
  EXPECT_NE(dynamic_cast<const Extra*>(components[2].get()), nullptr);

  std::vector<std::string> children;
  for (const auto& child : outer.Children()) children.push_back(child->Name());
  // Children are added to and never replaced: the innermost template's come first, then those of
  // each file that includes it.
  EXPECT_EQ(children, (std::vector<std::string>{"Model", "FromMiddle", "FromOuter"}));

  // The other inclusion of the base is untouched by those overrides.
  const GameObject& plain = Child(*built, 1);
  EXPECT_EQ(plain.Name(), "Base");
  EXPECT_EQ(plain.transform().LocalPosition(), Vector3(9, 9, 9));
  EXPECT_EQ(plain.GetComponent<Probe>()->count, 1);
  EXPECT_EQ(plain.GetComponent<Probe>()->label, "base");
  EXPECT_EQ(plain.Children().size(), 1u);
}

// Overrides are matched by type, not by position or value, so with two Markers of 1 and 2 a single
// entry of 7 has to pick one of them.
TEST_F(TemplateBuildTest, TheSameOverrideOnTwoComponentsOfAType) {
  root.Write("Two.json", R"({"components": [{"type": "Marker", "value": 1}, {"type": "Marker", "value": 2}]})");
  root.Write("Over.json", R"({"template": "Two", "components": [{"type": "Marker", "value": 7}]})");
  const auto built = Build("Over");
  ASSERT_EQ(built->Components().size(), 2u);
  // The first of the type takes the override.
  EXPECT_EQ(dynamic_cast<const Marker*>(built->Components()[0].get())->value, 7);
  EXPECT_EQ(dynamic_cast<const Marker*>(built->Components()[1].get())->value, 2);
}

// A reference is written as a path of object names from the root: "Arm/Hand" goes down two levels,
// "" is the root itself, and null or a field left out gives an empty reference. A field of a
// component type takes that component from the object found, so "Arm/Hand" in markers gives Hand's
// Marker.
TEST_F(TemplateBuildTest, ReferencesNameObjectsOfTheSameBuild) {
  root.Write("Refs.json", R"({"name": "Root",
    "components": [{"type": "Probe", "other": "Arm/Hand", "anchor": "Arm", "peer": "", "markers": ["Arm/Hand", "Leg"],
                    "spots": [{"anchor": "Leg"}, {}]}],
    "children": [{"name": "Arm", "children": [{"name": "Hand", "components": [{"type": "Marker", "value": 1}]}]},
                 {"name": "Leg", "components": [{"type": "Extra"}, {"type": "Marker", "value": 2}]},
                 {"name": "Idle", "components": [{"type": "Probe", "other": null, "peer": ""}]}]})");
  const auto tmpl = resources().LoadTemplate("Refs");
  const auto first = resources().Build(*tmpl);
  const auto second = resources().Build(*tmpl);
  // Both builds are alive at once, so a reference that led into the other copy, or into the
  // template, would have a different address and fail here.
  for (const auto* built : {first.get(), second.get()}) {
    const Probe& probe = *built->GetComponent<Probe>();
    GameObject& arm = Child(*built, 0);
    GameObject& hand = Child(arm, 0);
    GameObject& leg = Child(*built, 1);
    EXPECT_EQ(probe.other.Get(), &hand);
    EXPECT_EQ(probe.anchor.Get(), &arm.transform());
    // The path "" leads to the root and the field's type asks for its Probe, which is the very
    // component that holds the reference.
    EXPECT_EQ(probe.peer.Get(), &probe);
    ASSERT_EQ(probe.markers.size(), 2u);
    EXPECT_EQ(probe.markers[0].Get(), hand.GetComponent<Marker>());
    // Leg has an Extra ahead of its Marker, so the lookup has to go by type and not take the first
    // component.
    EXPECT_EQ(probe.markers[1]->value, 2);
    EXPECT_EQ(probe.spots[0].anchor.Get(), &leg.transform());
    EXPECT_EQ(probe.spots[1].anchor.Get(), nullptr);

    const Probe& idle = *Child(*built, 2).GetComponent<Probe>();
    EXPECT_EQ(idle.other.Get(), nullptr);
    // Paths start at the template root, wherever the field is written.
    EXPECT_EQ(idle.peer.Get(), &probe);
  }
}

// The host and each copy of Linked have an object named "Child", so a path resolved from the wrong
// root would still find something. Only comparing addresses tells the three apart.
TEST_F(TemplateBuildTest, AnIncludedTemplatesReferencesStayInsideItsOwnCopy) {
  root.Write("Parts/Linked.json", R"({"name": "Linked", "components": [{"type": "Probe", "other": "Child"}],
                                     "children": [{"name": "Child"}]})");
  root.Write("Host.json", R"({"components": [{"type": "Probe", "other": "Second/Child"}],
    "children": [{"name": "Child"}, {"template": "Parts/Linked"}, {"template": "Parts/Linked", "name": "Second",
                 "components": [{"type": "Probe", "anchor": "Child"}]}]})");
  const auto built = Build("Host");
  const GameObject& first = Child(*built, 1);
  const GameObject& second = Child(*built, 2);
  EXPECT_EQ(first.GetComponent<Probe>()->other.Get(), &Child(first, 0));
  EXPECT_EQ(second.GetComponent<Probe>()->other.Get(), &Child(second, 0));
  // An override is read in the including file, so its paths start at that file's root.
  EXPECT_EQ(second.GetComponent<Probe>()->anchor.Get(), &Child(*built, 0).transform());
  // The host may reach into an included copy by the name it has there: "Second" is the name set by
  // the override, not "Linked" from the included file.
  EXPECT_EQ(built->GetComponent<Probe>()->other.Get(), &Child(second, 0));
}

// Twenty pieces on a grid four wide each override the Marker with their own index: piece 6 gets
// position [2, 0, 1] and value 6. The index then serves as a record of the order of creation.
TEST_F(TemplateBuildTest, TwoBuildsGiveTheSameObjectsInTheSameOrder) {
  root.Write("Board/Piece.json", R"({"name": "Piece", "components": [{"type": "Marker"}]})");
  std::string children;
  for (int i = 0; i < 20; ++i) {
    if (i > 0) children += ",";
    children += R"({"template": "Board/Piece", "position": [)" + std::to_string(i % 4) + ", 0, " +
                std::to_string(i / 4) + R"(], "components": [{"type": "Marker", "value": )" + std::to_string(i) + "}]}";
  }
  root.Write("Board.json", R"({"children": [)" + children + "]}");
  const auto tmpl = resources().LoadTemplate("Board");
  GameObject& a = resources().Instantiate(*tmpl, engine.Scenes().ActiveScene());
  GameObject& b = resources().Instantiate(*tmpl, engine.Scenes().ActiveScene());
  ASSERT_NE(&a, &b);
  // Both boards are in the same scene, so the search finds the markers of both. Keeping those
  // whose parent is the given board leaves its 20 values in the order found.
  const auto order = [](const std::vector<Marker*>& markers, const GameObject& owner) {
    std::vector<int> values;
    for (const Marker* marker : markers) {
      if (marker->gameObject().Parent() == &owner) values.push_back(marker->value);
    }
    return values;
  };
  const std::vector<Marker*> all = engine.FindObjectsOfType<Marker>();
  EXPECT_EQ(order(all, a), order(all, b));
  EXPECT_EQ(order(all, a).size(), 20u);
  // With the size checked above, first 0 and last 19 pin the order to that of the file; two boards
  // that were both reversed would pass the equality alone.
  EXPECT_EQ(order(all, a).front(), 0);
  EXPECT_EQ(order(all, a).back(), 19);
}

// The error gathers a prefix at each level it passes through, so the message spells out the route
// to the repeated template and ends with the cycle itself. The empty first child in B makes its
// index 1, which shows that the real position is reported.
TEST_F(TemplateBuildTest, TemplatesThatIncludeThemselvesAreRefused) {
  root.Write("Loop/A.json", R"({"children": [{"template": "Loop/B"}]})");
  root.Write("Loop/B.json", R"({"children": [{}, {"template": "Loop/A"}]})");
  root.Write("Loop/Self.json", R"({"template": "Loop/Self"})");
  EXPECT_EQ(ErrorOf("Loop/A"),
            "Loop/A.json: children[0].template: Loop/B.json: children[1].template: "
            "Loop/A.json: includes itself (Loop/A -> Loop/B -> Loop/A)");
  EXPECT_EQ(ErrorOf("Loop/Self"), "Loop/Self.json: template: Loop/Self.json: includes itself (Loop/Self -> Loop/Self)");
  // A failed load leaves nothing half-read behind: the next load reads the file again.
  root.Write("Loop/B.json", R"({"name": "B"})");
  EXPECT_EQ(ErrorOf("Loop/A"), "");
}

// Two separate limits are tested: how many templates may be open inside one another, and how many
// objects the fully expanded template may hold.
TEST_F(TemplateBuildTest, DeepAndWideInclusionIsBounded) {
  for (int i = 1; i <= 20; ++i) {
    root.Write("Deep/T" + std::to_string(i) + ".json", R"({"template": "Deep/T)" + std::to_string(i - 1) + R"("})");
  }
  // T20 needs a chain of 21 files down to T0 and is refused, while T15 needs 16 and just fits. T20
  // goes first because with T15 already cached its chain would be short enough to load.
  root.Write("Deep/T0.json", "{}");
  // The bound is on templates being read at once: one already loaded is not read again.
  EXPECT_NE(ErrorOf("Deep/T20").find("templates included more than 16 deep"), std::string::npos);
  EXPECT_EQ(ErrorOf("Deep/T15"), "");

  // Each level holds 30 of the one below: some 28000 objects are fine, 840000 are not.
  root.Write("Wide/W0.json", "{}");
  // Each level has one root and 30 copies of the level below: 1, 31, 931, 27931, then 837931
  // objects. The files stay small, so the limit has to count expanded objects and not bytes.
  for (int i = 1; i <= 4; ++i) {
    std::string children;
    for (int k = 0; k < 30; ++k)
      children += std::string(k ? "," : "") + R"({"template": "Wide/W)" + std::to_string(i - 1) + R"("})";
    root.Write("Wide/W" + std::to_string(i) + ".json", R"({"children": [)" + children + "]}");
  }
  EXPECT_EQ(ErrorOf("Wide/W3"), "");
  EXPECT_NE(ErrorOf("Wide/W4").find("more than 65536 objects in one template"), std::string::npos);
}

TEST_F(TemplateBuildTest, TemplatesAreCachedUntilUnused) {
  root.Write("Board/Piece.json", "{}");
  root.Write("Level.json", R"({"children": [{"template": "Board/Piece"}]})");
  auto level = resources().LoadTemplate("Level");
  EXPECT_EQ(level->Path(), "Level");
  EXPECT_EQ(resources().LoadTemplate("Level"), level);
  // A raw pointer on purpose: a second handle would keep the piece loaded by itself, and the test
  // could not show that the level does so.
  const Template* piece = resources().LoadTemplate("Board/Piece").get();

  // The level holds what it includes, so that stays loaded with it.
  resources().UnloadUnusedAssets();
  EXPECT_EQ(resources().LoadTemplate("Level"), level);
  EXPECT_EQ(resources().LoadTemplate("Board/Piece").get(), piece);

  // Unused, both go; the next load reads the files again.
  root.Write("Level.json", R"({"name": "Changed"})");
  level.reset();
  resources().UnloadUnusedAssets();
  EXPECT_EQ(Build("Level")->Name(), "Changed");
}

TEST_F(TemplateBuildTest, PathsOutsideTheRuleAreRefusedAndNamed) {
  // This file exists, so a path such as "./Ok" is refused for its spelling and not for want of a
  // file.
  root.Write("Ok.json", "{}");
  // The last entry is built with an explicit length of 4 to keep the zero byte inside it. Built
  // from the bare literal it would end at "Ok", which is a valid path.
  const std::vector<std::string> refused = {"",
                                            "/Ok",
                                            "Ok/",
                                            "a//b",
                                            "../Ok",
                                            "./Ok",
                                            "a.b",
                                            "a b",
                                            "a\\b",
                                            "C:Ok",
                                            "\xc3\xa9t\xc3\xa9",
                                            std::string("Ok\0x", 4)};
  for (const std::string& path : refused) {
    const std::string message = ErrorOf(path);
    EXPECT_NE(message.find(": not a resource path"), std::string::npos) << path << ": " << message;
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the quoted path.
    EXPECT_EQ(message.rfind(Quoted(path), 0), 0u) << message;
  }
  EXPECT_EQ(ErrorOf("Ok"), "");
}

TEST_F(TemplateBuildTest, AMissingFileIsNamedWithTheRoot) {
  EXPECT_EQ(ErrorOf("Levels/Level_99"), "Levels/Level_99.json: no such file in " + root.Path().string());
}

// Only a regular file of a bounded size is read: a FIFO would block the game for ever, a link to
// a device would never end, and a huge file would be held whole before it was refused.
TEST_F(TemplateBuildTest, OnlyARegularFileOfABoundedSizeIsRead) {
  const std::filesystem::path levels = root.Path() / "Levels";
  std::filesystem::create_directories(levels / "Folder.json");
  // Mode 0600 lets the owner open it, so the refusal is for the kind of file and not for lack of
  // permission.
  ASSERT_EQ(::mkfifo((levels / "Fifo.json").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", levels / "Zero.json");
  root.Write("Levels/Huge.json", "");
  // Growing an empty file sets the size without writing 16 MiB from the test. One byte above the
  // limit is the smallest size that must be refused.
  std::filesystem::resize_file(levels / "Huge.json", kMaxResourceBytes + 1);
  const struct {
    const char* path;
    std::string what;
  } cases[] = {
      {"Levels/Folder", "is not a regular file"},
      {"Levels/Fifo", "is not a regular file"},
      {"Levels/Zero", "is not a regular file"},
      {"Levels/Huge", "is larger than 16777216 bytes"},
  };
  for (const auto& c : cases) {
    // The message names the file twice, first as the resource and then by its full path on disk.
    const std::string file = (root.Path() / c.path).string() + ".json";
    EXPECT_EQ(ErrorOf(c.path), std::string(c.path) + ".json: " + file + " " + c.what);
  }
}

// The fixture registers only Probe, Marker and Extra, so Camera can be known here only because the
// engine registered it.
TEST_F(TemplateBuildTest, ThePlatformsCameraIsRegistered) {
  root.Write("Cam.json", R"({"components": [{"type": "Camera", "orthographicSize": 7.5}]})");
  EXPECT_FLOAT_EQ(Build("Cam")->GetComponent<Camera>()->orthographicSize, 7.5f);
}

// Uses a registry of its own, with none of the engine's types in it. These mistakes lie in code
// and not in data, hence std::logic_error where a bad template gives ResourceError.
TEST(ComponentRegistryTest, RegisteringANameOrFieldTwiceIsAProgrammingError) {
  ComponentRegistry registry;
  registry.Register<testing::Marker>("Marker").Field("value", &testing::Marker::value);
  EXPECT_THROW(registry.Register<testing::Extra>("Marker"), std::logic_error);
  EXPECT_THROW(registry.Register<testing::Probe>("Probe")
                   .Field("count", &testing::Probe::count)
                   .Field("count", &testing::Probe::count),
               std::logic_error);
  EXPECT_THROW(registry.Register<testing::Marker>("Other").Field("type", &testing::Marker::value), std::logic_error);
}

}  // namespace
}  // namespace pellora
