/*
 * Feeds template text straight to ParseTemplate, with no files and no engine, and checks the
 * errors it reports. A table pairs broken inputs with the message each must give, including the
 * route to the faulty field. Included templates come from a lookup function supplied by the test,
 * which shows how messages from two files are joined. The last test mutates a valid template
 * thousands of times and accepts just two outcomes, success or ResourceError.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/resources/component_registry.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/template_parser.h"
#include "tests/platform/resources/resource_fixture.h"

namespace pellora {
namespace {

// The registry is filled once per test and only read afterwards, which is why ErrorOf can be
// const.
class TemplateErrorsTest : public ::testing::Test {
 protected:
  TemplateErrorsTest() { testing::RegisterTestComponents(registry); }

  // The message of the ResourceError that parsing throws, or "" if it parses.
  std::string ErrorOf(std::string_view bytes, const TemplateLookup& lookup = {}) const {
    try {
      // The fixed name "Levels/Level_3" is what messages start with. With the default lookup no
      // template can be included, and trying gives "cannot include ... here".
      ParseTemplate("Levels/Level_3", bytes, registry, lookup);
    } catch (const ResourceError& error) {
      return error.what();
    }
    return "";
  }

  ComponentRegistry registry;
};

// Makes a chain of depth + 1 objects; Nested(1) is {"children": [{}]}. Each level opens an object
// and an array, so the brackets go 2 * depth + 1 deep: 131 for Nested(65), within the JSON limit
// of 256, and 401 for Nested(200), beyond it.
std::string Nested(int depth) {
  std::string bytes;
  for (int i = 0; i < depth; ++i) bytes += R"({"children": [)";
  bytes += "{}";
  for (int i = 0; i < depth; ++i) bytes += "]}";
  return bytes;
}

// A root with `count` empty children.
std::string Wide(int count) {
  std::string bytes = R"({"children": [{})";
  // Starts at 1 because the opening text already holds the first child. Wide(3) gives [{},{},{}].
  for (int i = 1; i < count; ++i) bytes += ",{}";
  return bytes + "]}";
}

// Limits are checked in layers, and the sizes are chosen to reach one at a time. Wide(70000) is
// about 210 kB, so it passes the byte limit and fails on objects: with the root counted,
// children[65535] would be number 65537. Wide(400000) is 1200015 bytes and is refused before any
// object is counted.
TEST_F(TemplateErrorsTest, EveryFaultNamesTheFileAndTheField) {
  // The message is a part that must appear in the error, so many cases leave out the file name or
  // the end. An empty message means that the bytes must parse.
  struct Case {
    std::string bytes;
    std::string message;
  };
  // Opens a Probe in the second child, and the cases add a field and close it with }]}]}. The
  // empty first child makes the expected route children[1], so an index stuck at 0 would show.
  const std::string probe = R"({"children": [{}, {"components": [{"type": "Probe", )";
  // Numbers fail at different stages: 1e400 is too large for a double and fails as JSON, while
  // 1e39 is a good double but too large for a float and 3000000000 too large for an int, so those
  // two name their field. In the ambiguous case three unnamed children all have the default name
  // "GameObject"; the root has it too but is not counted, as a path starts below it.
  const Case cases[] = {
      {"", "Levels/Level_3.json: malformed JSON: parse error at line 1, column 1"},
      {"{\"name\": }", "Levels/Level_3.json: malformed JSON: parse error at line 1, column 10"},
      {"{\"name\": \"\xff\"}", "Levels/Level_3.json: malformed JSON: parse error"},
      {"{\"scale\": [1e400, 1, 1]}", "Levels/Level_3.json: malformed JSON: number overflow"},
      {"[]", "Levels/Level_3.json: expected an object, got an array"},
      {R"({"name": "a", "name": "b"})", "Levels/Level_3.json: name: duplicate key"},
      {R"({"children": [{}, {"components": [{"type": "Marker", "value": 1, "value": 2}]}]})",
       "Levels/Level_3.json: children[1].components[0].value: duplicate key"},
      {R"({"children": [[], {"a b": 1, "a b": 2}]})", R"(Levels/Level_3.json: children[1]."a b": duplicate key)"},
      {R"({"children": [{"name": "x"}, {"name": "x"}]})", ""},
      {R"({"nmae": "x"})", "Levels/Level_3.json: nmae: unknown key (expected name, tag, active,"},
      {R"({"na\nme": 1})", R"(Levels/Level_3.json: "na\x0ame": unknown key)"},
      {R"({"name": 3})", "Levels/Level_3.json: name: expected a string, got a number"},
      {R"({"active": 1})", "Levels/Level_3.json: active: expected true or false, got a number"},
      {R"({"position": [1, 2]})", "Levels/Level_3.json: position: expected 3 entries, got 2"},
      {R"({"rotation": [0, "90", 0]})", "Levels/Level_3.json: rotation[1]: expected a number, got a string"},
      {R"({"children": {}})", "Levels/Level_3.json: children: expected an array, got an object"},
      {R"({"children": [{}, 5]})", "Levels/Level_3.json: children[1]: expected an object, got a number"},
      {R"({"components": [{}]})", R"(Levels/Level_3.json: components[0]: missing "type")"},
      {R"({"components": [{"type": "Nope"}]})",
       R"(Levels/Level_3.json: components[0].type: unknown component type "Nope")"},
      {R"({"components": [{"type": "Extra", "x": 1}]})",
       "Levels/Level_3.json: components[0].x: unknown field of Extra (it has none)"},
      {probe + R"("colour": 1}]}]})", "Levels/Level_3.json: children[1].components[0].colour: unknown field of Probe"},
      {probe + R"("count": 2.5}]}]})",
       "Levels/Level_3.json: children[1].components[0].count: expected a whole number, got a number"},
      {probe + R"("count": 3000000000}]}]})", "children[1].components[0].count: number out of range"},
      {probe + R"("speed": 1e39}]}]})", "children[1].components[0].speed: number out of range"},
      {probe + R"("label": null}]}]})", "children[1].components[0].label: expected a string, got null"},
      {probe + R"("weights": [1, true]}]}]})",
       "children[1].components[0].weights[1]: expected a number, got a boolean"},
      {probe + R"("ends": [[0, 0, 0], [0, 0, 1], [1, 0, 0]]}]}]})",
       "children[1].components[0].ends: expected 2 entries, got 3"},
      {probe + R"("color": "Purple"}]}]})",
       R"(children[1].components[0].color: unknown name "Purple" (expected Red, Green or Blue))"},
      {probe + R"("color": 3}]}]})", "children[1].components[0].color: no value 3 (expected Red, Green or Blue)"},
      {probe + R"("color": [1]}]}]})",
       "children[1].components[0].color: expected a name (Red, Green or Blue), got an array"},
      {probe + R"("spots": [{}, {"at": [0, 0, 0, 0]}]}]}]})",
       "Levels/Level_3.json: children[1].components[0].spots[1].at: expected 3 entries, got 4"},
      {probe + R"("spots": [{"where": 1}]}]}]})",
       "children[1].components[0].spots[0].where: unknown field (expected at, color, marks or anchor)"},
      {probe + R"("spots": [{"marks": [1, "2"]}]}]}]})",
       "children[1].components[0].spots[0].marks[1]: expected a whole number, got a string"},
      {probe + R"("other": 7}]}]})", "children[1].components[0].other: expected an object path or null, got a number"},
      {probe + R"("other": "Nobody"}]}]})", R"(children[1].components[0].other: no object "Nobody" in the template)"},
      {probe + R"("other": "a//b"}]}]})", R"(children[1].components[0].other: bad object path "a//b")"},
      {probe + R"("other": "/"}]}]})", R"(children[1].components[0].other: bad object path "/")"},
      {R"({"children": [{}, {}, {"components": [{"type": "Probe", "other": "GameObject"}]}]})",
       R"(children[2].components[0].other: "GameObject" is ambiguous: 3 objects there are named "GameObject")"},
      {R"({"children": [{"name": "A"}], "components": [{"type": "Probe", "peer": "A"}]})",
       R"(components[0].peer: "A" has no Probe component)"},
      {R"({"children": [{"name": "A"}], "components": [{"type": "Probe", "markers": ["", "A"]}]})",
       R"(components[0].markers[0]: "" has no Marker component)"},
      {R"({"children": [{"name": "A", "children": [{"name": "B"}]}],
           "components": [{"type": "Probe", "spots": [{"anchor": "A/C"}]}]})",
       R"(components[0].spots[0].anchor: no object "A/C" in the template)"},
      {R"({"template": 3})", "Levels/Level_3.json: template: expected a string, got a number"},
      {R"({"template": "../Board/Ball"})", R"(Levels/Level_3.json: template: "../Board/Ball" is not a resource path)"},
      {R"({"children": [{"template": "Board/Ball"}]})",
       "Levels/Level_3.json: children[0].template: cannot include Board/Ball here"},
      {Nested(64), ""},
      {Nested(65), "Levels/Level_3.json: children[0].children[0]"},
      {Wide(70000), "Levels/Level_3.json: children[65535]: more than 65536 objects in one template"},
      {Wide(400000), "Levels/Level_3.json: malformed JSON: 1200015 bytes, more than the 1048576 a document may hold"},
      {Nested(200), "Levels/Level_3.json: malformed JSON: arrays and objects nested more than 256 deep"},
      {Nested(100000), "Levels/Level_3.json: malformed JSON: 1600002 bytes, more than the 1048576 a document may hold"},
  };
  for (const Case& c : cases) {
    const std::string message = ErrorOf(c.bytes);
    if (c.message.empty()) {
      // Only the first 200 bytes are printed, because some inputs are over a million bytes long.
      EXPECT_EQ(message, "") << c.bytes.substr(0, 200);
    } else {
      EXPECT_NE(message.find(c.message), std::string::npos)
          << "bytes:    " << c.bytes.substr(0, 200) << "\nmessage:  " << message << "\nexpected: " << c.message;
    }
  }
}

// The included file's error passes through the including one, which puts its own name and the
// route to the "template" key in front. The whole message is compared, so nothing may be lost or
// repeated.
TEST_F(TemplateErrorsTest, AFaultInAnIncludedTemplateNamesBothFiles) {
  const TemplateLookup lookup = [&](std::string_view path) {
    EXPECT_EQ(path, "Board/Ball");
    // The inner parse gets the registry but no lookup, as this part includes nothing itself.
    return ParseTemplate(path, R"({"components": [{"type": "Marker", "value": "one"}]})", registry);
  };
  EXPECT_EQ(ErrorOf(R"({"children": [{}, {"template": "Board/Ball"}]})", lookup),
            "Levels/Level_3.json: children[1].template: Board/Ball.json: components[0].value: "
            "expected a whole number, got a string");
}

// The included template is sound here, so the fault lies in the overrides. The route therefore
// names the including file and its own field, with no "template" step in it.
TEST_F(TemplateErrorsTest, OverridesOnAnIncludedTemplateAreCheckedLikeAnyOther) {
  const TemplateLookup lookup = [&](std::string_view path) {
    return ParseTemplate(path, R"({"name": "Ball"})", registry);
  };
  EXPECT_NE(ErrorOf(R"({"template": "Board/Ball", "position": [0, 0]})", lookup)
                .find("Levels/Level_3.json: position: expected 3 entries, got 2"),
            std::string::npos);
  EXPECT_NE(ErrorOf(R"({"template": "Board/Ball", "components": [{"type": "Marker", "value": 1.5}]})", lookup)
                .find("Levels/Level_3.json: components[0].value: expected a whole number"),
            std::string::npos);
}

TEST_F(TemplateErrorsTest, TheNameMustBeAResourcePath) {
  try {
    // The content is a valid empty template, which leaves the name as the only thing that can be
    // refused.
    ParseTemplate("../Levels/Level_3", "{}", registry);
    FAIL() << "no error";
  } catch (const ResourceError& error) {
    EXPECT_NE(std::string(error.what()).find("\"../Levels/Level_3\": not a resource path"), std::string::npos);
  }
}

// Whatever the bytes, parsing either succeeds or throws ResourceError: mutations of a template
// that uses every kind of field, run under the sanitizers too.
TEST_F(TemplateErrorsTest, MutatedBytesNeverEscapeAsAnythingButResourceError) {
  // The include, the nested references and both ways to write a color are in here so that small
  // edits can reach each of those branches of the parser.
  const std::string seed = R"({"name": "Root", "tag": "T", "active": true, "position": [1, 2, 3],
    "rotation": [0, 90, 0], "scale": [1, 1, 1],
    "components": [{"type": "Probe", "flag": true, "count": 3, "speed": 1.5, "label": "x",
      "offset": [0, 1, 0], "turn": [90, 0, 0], "weights": [1, 2], "ends": [[0, 0, 0], [1, 1, 1]],
      "color": "Blue", "spots": [{"at": [1, 0, 0], "color": 1, "marks": [1, 2], "anchor": "A/B"}],
      "other": "A", "anchor": "", "peer": "", "markers": ["A/B"]}],
    "children": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Marker", "value": 2}]}]},
                 {"template": "Inc/Part", "name": "P", "components": [{"type": "Marker", "value": 4}]}]})";
  // Answers any path with the same small template, so an edit that changes "Inc/Part" into another
  // valid path still gets past the lookup.
  const TemplateLookup lookup = [&](std::string_view path) {
    return ParseTemplate(path, R"({"components": [{"type": "Marker"}], "children": [{}]})", registry);
  };
  // Stops the test if the seed itself is refused. Its mutations would then tend to fail at that
  // same early point and leave the rest of the parser untested.
  ASSERT_EQ(ErrorOf(seed, lookup), "");

  // A fixed start makes each run produce the same inputs, so a failure can be repeated.
  std::uint32_t state = 12345;
  const auto next = [&] {
    state = state * 1664525u + 1013904223u;
    // Unsigned arithmetic wraps at 32 bits, which is well defined. The low bits of such a sequence
    // repeat after a few steps, the lowest two after four, so they are dropped before callers take
    // a remainder by 4.
    return state >> 8;
  };
  // Mostly characters that mean something in JSON, to keep many inputs close to valid, plus a
  // control byte and two bytes that are not valid UTF-8 alone.
  const std::string alphabet = "{}[]\",:0123456789.-eE truefalsnul\\/AB\x01\xc3\xff";
  for (int round = 0; round < 3000; ++round) {
    // Each round starts from the seed again, so damage does not build up beyond the one to four
    // edits below.
    std::string bytes = seed;
    const int edits = 1 + static_cast<int>(next() % 4);
    // An erase or a cut can leave nothing, and the remainder by bytes.size() would then divide by
    // zero.
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = next() % bytes.size();
      switch (next() % 4) {
        case 0:
          bytes[at] = alphabet[next() % alphabet.size()];
          break;
        case 1:
          // Removes one to eight bytes; near the end erase takes just what is left, so the count
          // needs no check.
          bytes.erase(at, 1 + next() % 8);
          break;
        case 2:
          bytes.insert(at, 1, alphabet[next() % alphabet.size()]);
          break;
        case 3:
          // Cuts the text off at a random point, as with a file that was only partly written. A
          // position of 0 leaves it empty, which ends the edits.
          bytes.resize(at);
          break;
      }
    }
    try {
      ParseTemplate("Levels/Level_3", bytes, registry, lookup);
    } catch (const ResourceError&) {
    } catch (...) {
      // Records the failure with the exact bytes and carries on, so one run can show several bad
      // inputs.
      ADD_FAILURE() << "escaped for: " << bytes;
    }
  }
}

}  // namespace
}  // namespace pellora
