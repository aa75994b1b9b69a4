/*
 * Feeds the same command lines to ParseCommand and to a RecentCommands memory and expects equal
 * commands or equal error texts. One memory serves the whole list, so every answer is given after
 * the lines before it have left their trace.
 */
#include "platform/host/automation_recent_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellora {
namespace {

// Every line read through the memory as ParseCommand reads it alone, whatever came before:
// repeats, more lines than are kept, errors and a line too long to keep.
TEST(RecentCommandsTest, ALineReadsAsParseCommandReadsIt) {
  const std::string longClick = R"({"cmd":"click","name":")" + std::string(300, 'b') + R"("})";
  // Frames 6 and 36 differ by one digit, and the number 6 and the string "6" by quotes alone, so a
  // loose match with a remembered line would give a wrong command. The string form comes twice
  // running to show that a repeated line reads the same as its first time.
  const std::vector<std::string> lines{R"({"cmd":"advance","frames":6})",
                                       R"({"cmd":"state"})",
                                       R"({"cmd":"advance","frames":6})",
                                       R"({"cmd":"state"})",
                                       R"({"cmd":"advance","frames":36})",
                                       R"({"cmd":"swipe","direction":"Up"})",
                                       R"({"cmd":"key","key":"P"})",
                                       R"({"cmd":"pause"})",
                                       R"({"cmd":"advance","frames":6})",
                                       R"({"cmd":"advance","frames":"6"})",
                                       R"({"cmd":"advance","frames":"6"})",
                                       longClick,
                                       R"({"cmd":"state"})",
                                       longClick,
                                       R"({"cmd":"swipe","direction":"Down"})",
                                       R"({"cmd":"swipe","direction":"Up"})"};
  RecentCommands recent;
  for (const std::string& line : lines) {
    std::string expectedError;
    Command expected;
    try {
      expected = ParseCommand(line);
    } catch (const CommandError& error) {
      expectedError = error.what();
    }
    // An empty text stands for success, so this relies on a CommandError having a message.
    if (!expectedError.empty()) {
      try {
        recent.Parse(line);
        ADD_FAILURE() << "no error for " << line;
      } catch (const CommandError& error) {
        EXPECT_EQ(error.what(), expectedError);
      }
    } else {
      EXPECT_EQ(recent.Parse(line), expected) << line;
    }
  }
}

}  // namespace
}  // namespace pellora
