/*
 * Checks the limits put on templates while they are read: how much their includes would make in
 * total, and how long a name or tag may be. Each test writes JSON into a temporary resource root
 * and loads it through ErrorOf, which gives the error's text, or an empty string if the template
 * was accepted. Nothing is built, so a refusal has to come from the loading itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "tests/platform/resources/resource_fixture.h"

namespace pellora {
namespace {

class TemplateExpansionTest : public ::testing::Test {
 protected:
  TemplateExpansionTest() { testing::RegisterTestComponents(engine.GetResources().Registry()); }

  // Turns loading into a value that can be compared. Exceptions of other types are not caught and
  // fail the test.
  std::string ErrorOf(std::string_view path) {
    try {
      engine.GetResources().LoadTemplate(path);
    } catch (const ResourceError& error) {
      return error.what();
    }
    return "";
  }

  // A level whose children are `count` copies of the template `piece`.
  void WriteIncluding(const std::string& file, const std::string& piece, int count) {
    std::string children;
    // The comma goes before each entry but the first, as JSON allows none at the end of a list.
    for (int i = 0; i < count; ++i) children += std::string(i > 0 ? "," : "") + R"({"template": ")" + piece + "\"}";
    root.Write(file, R"({"children": [)" + children + "]}");
  }

  // Has to be declared before the engine, whose initialiser reads the path, and is therefore also
  // destroyed after it.
  testing::ResourceRoot root;
  Engine engine{root.Path()};
};

// Small files that would make far more than they hold: each is refused when read, before a
// build could ask for the memory, with the reason and the file.
TEST_F(TemplateExpansionTest, WhatIncludesWouldMakeIsBoundedNotOnlyTheFiles) {
  // Four copies hold 3,600,000 bytes, below the limit of 4,194,304, while 2000 copies would hold
  // 1.8 billion.
  const std::string text(900000, 't');
  root.Write("Board/Text.json", R"({"components": [{"type": "Probe", "label": ")" + text + "\"}]}");
  std::string components;
  // Eight copies make 240,000 components and stay below 262,144; nine make 270,000 and pass it.
  // The list of 30,000 numbers further down counts against the same limit.
  for (int i = 0; i < 30000; ++i) components += std::string(i > 0 ? "," : "") + R"({"type": "Extra"})";
  root.Write("Board/Many.json", R"({"components": [)" + components + "]}");
  std::string values;
  for (int i = 0; i < 30000; ++i) values += std::string(i > 0 ? "," : "") + "1";
  root.Write("Board/Values.json", R"({"components": [{"type": "Probe", "weights": [)" + values + "]}]}");

  struct Case {
    const char* name;
    std::string piece;
    int copies;
    const char* error;
  };
  const Case cases[] = {
      {"900 KB of text, 4 times", "Board/Text", 4, ""},
      {"900 KB of text, 2000 times", "Board/Text", 2000, "more than 4194304 bytes of names and text"},
      {"30000 components, 8 times", "Board/Many", 8, ""},
      {"30000 components, 9 times", "Board/Many", 9, "more than 262144 objects, components and values"},
      {"30000 values, 9 times", "Board/Values", 9, "more than 262144 objects, components and values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's index gives each level a file of its own, so no case meets a template loaded by
    // an earlier one.
    const std::string level = "Levels/L" + std::to_string(&c - cases);
    WriteIncluding(level + ".json", c.piece, c.copies);
    const std::string error = ErrorOf(level);
    if (*c.error == '\0') {
      EXPECT_EQ(error, "");
    } else {
      // The error has to name the level that includes too much, and a place among its children,
      // not the included piece.
      EXPECT_NE(error.find(level + ".json: children["), std::string::npos) << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

TEST_F(TemplateExpansionTest, NamesAndTagsHaveALengthLimit) {
  struct Case {
    std::string object;
    bool accepted;
  };
  // 128 bytes is the longest name accepted and 129 the shortest refused. Tags share the limit and
  // its message, and a child's name is held to it too.
  const Case cases[] = {
      {R"({"name": ")" + std::string(128, 'n') + "\"}", true},
      {R"({"name": ")" + std::string(129, 'n') + "\"}", false},
      {R"({"tag": ")" + std::string(129, 'n') + "\"}", false},
      {R"({"children": [{"name": ")" + std::string(900000, 'n') + "\"}]}", false},
  };
  for (const Case& c : cases) {
    root.Write("Named.json", c.object);
    // The same file is rewritten for each case, so the template of the previous case is dropped
    // first to have the new text read.
    engine.GetResources().UnloadUnusedAssets();
    const std::string error = ErrorOf("Named");
    if (c.accepted) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find("a name may hold at most 128 bytes"), std::string::npos) << error.substr(0, 200);
      // The message has to stay short even for a name of 900,000 bytes, so it cannot quote the
      // name in full.
      EXPECT_LT(error.size(), 200u);
    }
  }
}

}  // namespace
}  // namespace pellora
